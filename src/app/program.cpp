#include "app/program.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/animation_sheet_command.h"
#include "app/command_line.h"
#include "app/launch_clock.h"
#include "app/registration.h"
#include "app/run_game.h"
#include "app/validate_assets.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/object/assets.h"
#include "engine/storage/data_dir.h"
#include "meta/game_data.h"

namespace inkfront {

namespace {
constexpr const char* kVersion = "0.1.0";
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
  if (!o.assetsDir.empty()) ink::Assets::SetRoot(o.assetsDir);
  if (!o.dataDir.empty()) ink::DataDir::Set(o.dataDir);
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
  return RunGame(o);
}

}  // namespace inkfront
