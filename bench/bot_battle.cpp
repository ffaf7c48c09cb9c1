// A whole headless bot battle on the largest authored level, with everything but drawing: how many
// game seconds of the battle itself run per wall second, from the first frame until the battle is
// won or lost (target: at least 150× real time; the result screen after it is not counted), and
// the peak memory of the run (target: under 150 MB). The scene can be chosen with
// INKFRONT_BENCH_SCENE; a battle still going after the frame limit is measured up to the limit.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/battle_world.h"
#include "app/bot/bot.h"
#include "app/registration.h"
#include "engine/audio/audio_system.h"
#include "battle/level.h"
#include "engine/app/presentation.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/object/assets.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"
#include "localization/localization_service.h"
#include "meta/game_data.h"
#include "weapons/battle_layers.h"

namespace {

using namespace inkfront;

std::string SceneToRun() {
  if (const char* s = std::getenv("INKFRONT_BENCH_SCENE"); s && *s) return s;
  for (const char* candidate : {"Destroyer 15", "Destroyer 6", "Destroyer 5", "BotArena"})
    if (ink::Assets::Exists(std::string("Scenes/") + candidate)) return candidate;
  return "BotArena";
}

void BM_BotBattle(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  ink::Log::MuteEcho();
  RegisterAllComponents();
  LoadGameData();
  const std::string scene = SceneToRun();
  const long long frames = state.range(0);
  double wallSeconds = 0, gameSeconds = 0;
  long long battleFrames = 0;
  long long firingFrames = 0;  // proof that the bot fought
  std::string result;
  for (auto _ : state) {
    ink::Random::Seed(1);
    ink::World world;
    PrepareGameWorld(world);
    ink::AudioSystem::Of(world).SetSkipUnheard(true);  // as the headless program does
    if (!world.LoadSceneNow(scene)) {
      state.SkipWithError(("scene " + scene + " does not load").c_str());
      return;
    }
    Bot bot;
    bool over = false;
    // Declared as won or lost, by the last kill or by a mission.
    auto decided = Level::EventResultDeclared.Subscribe([&over](GameResult) { over = true; });
    const auto start = std::chrono::steady_clock::now();
    const double startTime = world.GetClock().time;
    for (long long i = 0; i < frames && !over; ++i) {
      bot.Step(world);
      world.Tick(1.0f / 60.0f);
      ++battleFrames;
    }
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    gameSeconds += world.GetClock().time - startTime;
    decided.Disconnect();
    result = over ? "ended" : "still going";
    firingFrames += bot.Done().shots;
    bot.ReleaseAll();
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.SetLabel(scene + ", battle " + result);
  state.counters["battle_frames"] = static_cast<double>(battleFrames);
  state.counters["battle_game_s"] = gameSeconds;
  state.counters["bot_firing_frames"] = static_cast<double>(firingFrames);
  state.counters["x_real_time"] = gameSeconds / wallSeconds;
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_BotBattle)->Arg(36000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
