#pragma once
// The state of a battle at the end of a run, for --report and for tests: who still stands on each
// side, and what the bot did.
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace ink {
class World;
}

namespace inkfront {

class Bot;

struct BattleTally {
  std::map<std::string, int> alive;  // living creatures by tag ("player", "enemy", ...)
  std::map<std::string, int> dead;
  int playerHealth = 0;              // 0 with no player in the scene
  float gameTime = 0;
};

BattleTally TallyBattle(ink::World& world);
// The tally (and the bot's record, when a bot played) as the run report's "standing" and "bot".
nlohmann::json BattleTallyJson(ink::World& world, const Bot* bot);

}  // namespace inkfront
