/*
 * Runs one scene in a bare world for a set number of fixed steps, then prints a summary line. A
 * scene that fails to load ends the run with exit code 1 before any tick.
 */
#include "app/run_headless.h"

#include <cstdio>

#include "engine/base/log.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"

namespace inkfront {

namespace {
constexpr float kFrameTime = 1.0f / 60.0f;
// Used when no frame count is given: 600 / 60 = 10 seconds of stepped time.
constexpr long long kDefaultFrames = 600;
}  // namespace

int RunHeadless(const CommandLine& o) {
  ink::World world;
  world.SetSceneLoader(ink::SceneLoader::LoadSceneLogged);
  if (!world.LoadSceneNow(o.scene)) {
    std::fprintf(stderr, "inkfront: scene '%s' could not be loaded\n", o.scene.c_str());
    return 1;
  }
  const long long frames = o.frames.value_or(kDefaultFrames);
  for (long long i = 0; i < frames; ++i) world.Tick(kFrameTime);
  std::printf("ran scene '%s' for %lld frames: %.2f s of game time, %zu objects, %d warnings, %d errors\n",
              world.ActiveSceneName().c_str(), frames, world.GetClock().time, world.ObjectCount(),
              ink::Log::Count(ink::LogLevel::Warning), ink::Log::Count(ink::LogLevel::Error));
  // Comes after the summary and while the world is still alive, since the world is destroyed on
  // return.
  world.NotifyQuit();
  return 0;
}

}  // namespace inkfront
