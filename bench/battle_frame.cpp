// A headless battle frame with 150 armed soldiers firing at each other (guns, bullets, blasts,
// physics, animation; no drawing), against the bare Box2D step of the same bodies in the same run.
// Target: the frame costs at most twice the Box2D step.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "app/registration.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/object/assets.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics_world.h"
#include "meta/game_data.h"
#include "weapons/battle_layers.h"
#include "app/sandbox/skirmisher.h"
#include "weapons/gun.h"

namespace {

using namespace inkfront;

void Populate(ink::World& world, int soldiers) {
  ink::GameObject* floor = world.CreateObject("Floor");
  floor->SetTag("floor");
  floor->SetLayer(BattleLayer::Floor);
  floor->GetTransform().SetPosition({0, -0.5f, 0});
  floor->GetTransform().SetLocalScale({400, 1, 1});
  floor->AddComponent<ink::BoxCollider2D>();
  const char* weapons[] = {"rifle_assault", "smg_box", "shotgun_pump", "bullpup_rifle", "pistol_45", "launcher_rpg"};
  for (int i = 0; i < soldiers; ++i) {
    const bool left = i % 2 == 0;
    const float x = (left ? -1.0f : 1.0f) * (4.0f + static_cast<float>(i / 2) * 1.1f);
    ink::GameObject* o = ink::SceneLoader::Instantiate(world, "Prefabs/Creatures/Skirmisher", nullptr, ink::Vec3{x, 0, 0});
    o->SetTag(left ? "ally" : "enemy");
    auto* s = o->GetComponent<Skirmisher>();
    s->weapon = weapons[i % 6];
    s->health = 1000000;  // the fight goes on for the whole measurement
    s->range = 200;
    s->grenadeEvery = i % 10 == 0 ? 6.0f : 0.0f;
    o->GetComponent<Gun>()->TagsKill = {left ? "enemy" : "ally"};
  }
}

void BM_BattleFrame(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ink::Log::MuteEcho();
  ink::Random::Seed(1);
  RegisterAllComponents();
  LoadGameData();
  ink::World world;
  SetupBattleLayers(world);
  Populate(world, static_cast<int>(state.range(0)));
  for (int i = 0; i < 120; ++i) world.Tick(1.0f / 60.0f);  // everyone shown, armed and firing

  b2World& box2d = ink::PhysicsWorld::Of(world).Box2D();
  using Clock = std::chrono::steady_clock;
  double frameNs = 0, stepNs = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    world.Tick(1.0f / 60.0f);
    auto t1 = Clock::now();
    box2d.Step(1.0f / 50.0f, 8, 3);
    auto t2 = Clock::now();
    frameNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
    stepNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["frame_us"] = frameNs / n / 1000.0;
  state.counters["box2d_step_us"] = stepNs / n / 1000.0;
  state.counters["ratio"] = frameNs / stepNs;
  state.counters["objects"] = static_cast<double>(world.ObjectCount());
}
BENCHMARK(BM_BattleFrame)->Arg(150)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
