// One frame's Update pass over 10,000 objects, each with one component, against a plain loop of
// virtual calls over the same components. Target: the world's pass costs at most twice the loop.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "engine/object/world.h"

namespace {

class Spinner : public ink::Component {
 public:
  void Update() override { angle += 0.5f; }
  float angle = 0;
};

void BM_UpdatePass(benchmark::State& state) {
  constexpr int kObjects = 10000;
  ink::World world;
  std::vector<ink::Component*> plain;
  for (int i = 0; i < kObjects; ++i) plain.push_back(world.CreateObject("o")->AddComponent<Spinner>());
  world.RunStarts();
  using Clock = std::chrono::steady_clock;
  double worldNs = 0, plainNs = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    world.RunUpdate();
    auto t1 = Clock::now();
    for (ink::Component* c : plain) c->Update();
    auto t2 = Clock::now();
    worldNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
    plainNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    benchmark::ClobberMemory();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["ns_per_component"] = worldNs / n / kObjects;
  state.counters["plain_ns_per_component"] = plainNs / n / kObjects;
  state.counters["ratio"] = worldNs / plainNs;
}
BENCHMARK(BM_UpdatePass);

// A whole frame (starts, fixed steps, update, routines, late update, destroys) over the same set.
void BM_WholeFrame(benchmark::State& state) {
  ink::World world;
  for (int i = 0; i < 10000; ++i) world.CreateObject("o")->AddComponent<Spinner>();
  for (auto _ : state) world.Tick(1.0f / 60.0f);
  state.counters["ns_per_component"] =
      benchmark::Counter(10000.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WholeFrame);

}  // namespace

BENCHMARK_MAIN();
