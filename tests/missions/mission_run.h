#pragma once
// A mission level played headless by the bot, through the real scene and templates, on Easy, with
// a fixed seed: the steps its mission announced, the result and the standing at the end.
#include <cstdint>
#include <string>
#include <vector>

#include "app/bot/bot.h"
#include "engine/object/event.h"
#include "engine/object/world.h"

namespace inkfront::test {

struct MissionRun {
  MissionRun(const std::string& scene, std::uint64_t seed, Bot::Tuning tuning = {});
  ~MissionRun();
  // Plays until the result table is shown or `seconds` of game time have passed (then it
  // stops and leaves the table unshown); true when the table came up.
  bool PlayToTable(float seconds);
  void Play(int frames);
  // Whether the step was announced: `entry` is "step:detail".
  bool Saw(const std::string& entry) const;
  // Whether the step was announced, with any detail.
  bool SawStep(const std::string& step) const;

  ink::World world;
  bool loaded = false;
  Bot bot;
  std::vector<std::string> steps;
  ink::Connection stepListener;
};

}  // namespace inkfront::test
