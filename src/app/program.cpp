#include "app/program.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "app/animation_sheet_command.h"
#include "app/command_line.h"
#include "app/launch_clock.h"
#include "app/registration.h"
#include "app/replay/run_recording.h"
#include "app/run_game.h"
#include "app/validate_assets.h"
#include "engine/app/application.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/object/assets.h"
#include "engine/storage/data_dir.h"
#include "meta/game_data.h"

namespace inkfront {

namespace {
constexpr const char* kVersion = "0.1.0";

// A fresh folder under the system's temporary folder, removed when the replay ends.
struct ReplayDataFolder {
  ReplayDataFolder() {
    std::random_device rd;
    path = std::filesystem::temp_directory_path() / ("inkfront-replay-" + std::to_string(rd()) + std::to_string(rd()));
  }
  ~ReplayDataFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
    ink::DataDir::Set({});
  }
  std::filesystem::path path;
};
constexpr const char* kFirstScene = "Menu";
}  // namespace

int RunProgram(const std::vector<std::string>& args) {
  MarkLaunch();
  ParseResult parsed = ParseCommandLine(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "inkfront: %s\n", parsed.error.c_str());
    return 2;
  }
  CommandLine o = parsed.options;
  if (o.help) {
    std::fputs(UsageText().c_str(), stdout);
    return 0;
  }
  if (o.version) {
    std::printf("inkfront %s\n", kVersion);
    return 0;
  }
  ink::Application::PrepareEnvironment();
  if (!o.assetsDir.empty()) ink::Assets::SetRoot(o.assetsDir);
  if (!o.dataDir.empty()) ink::DataDir::Set(o.dataDir);
  std::optional<RunRecording> replay;
  std::unique_ptr<ReplayDataFolder> replayData;
  if (!o.replay.empty()) {
    replay = RunRecording::Load(o.replay);  // problems logged with the file and place
    if (!replay) return 1;
    o.scene = replay->scene;
    o.difficulty = replay->difficulty;
    o.seed = replay->seed;
    // The recorded start profile in a folder of the replay's own: the player's save is left alone.
    replayData = std::make_unique<ReplayDataFolder>();
    if (!replay->WriteStart(replayData->path)) return 1;
    ink::DataDir::Set(replayData->path);
  }
  // A recording names its seed; one drawn from the system is pinned so the replay seeds the same.
  if (!o.record.empty() && !o.seed) o.seed = ink::Random::SeedInUse();
  if (o.seed) {
    ink::Random::Seed(*o.seed);
    ink::Random::SeedIds(*o.seed);
  }
  RegisterAllComponents();
  if (o.validate) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // checking files needs no sound
    LoadGameData();                         // templates name catalogue items
    return ValidateAssets();
  }
  if (!o.animationSheet.empty()) return WriteAnimationSheet(o.animationSheet);
  if (o.scene.empty()) o.scene = kFirstScene;
  return RunGame(o, std::move(replay));
}

}  // namespace inkfront
