#pragma once
// The program's flags. They serve players, designers and tests alike.
#include <optional>
#include <string>
#include <vector>

#include "app/key_script.h"

namespace inkfront {

struct CommandLine {
  bool help = false;
  bool version = false;
  bool headless = false;
  bool autoplay = false;
  bool standStill = false;        // --stand-still: the bot plays but touches nothing
  bool validate = false;          // "inkfront validate": check every asset and exit
  std::string scene;              // empty: the first scene of the game
  std::optional<long long> frames;
  std::optional<int> levels;      // battles the campaign bot plays before the run ends
  std::string campaign = "all";   // --campaign: the lists the campaign bot plays (all, destroyer, missions)
  std::optional<unsigned long long> seed;
  std::string dataDir;
  std::string assetsDir;
  std::string screenshot;
  std::string report;
  std::string difficulty;
  std::string record;  // write the run's input, seed, scene and difficulty here
  std::string replay;  // play such a file back
  std::string animationSheet;
  std::vector<ScriptedKey> keys;  // --keys: presses at given frames
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
};

struct ParseResult {
  CommandLine options;
  std::string error;  // empty when the command line is good
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace inkfront
