#pragma once
// CampaignBot: plays the campaign from the menu as a person would, only through the controls on
// screen. In the menu it first runs its errands (daily bonus, chests, a better weapon, upgrades;
// see menu_shopper.h), then opens the campaign map, turns to the page of the first open level it has
// not won, presses that entry and then the difficulty it was given; in a battle the battle bot
// plays; when the result table opens it reads it (one line per battle) and presses its button,
// which leads back to the map (or replays a lost level). Presses are pointer taps at the controls'
// centres, injected like a mouse's, a short pause apart.
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/bot/bot.h"
#include "app/bot/menu_shopper.h"
#include "core/enums.h"
#include "engine/base/math.h"

namespace ink {
class GameObject;
class World;
}  // namespace ink

namespace inkfront {

class CampaignBot {
 public:
  // Frames between two presses: a person's hand is not instant.
  static constexpr int kTapPause = 20;
  // Frames spent reading a result table before pressing on.
  static constexpr int kReadTable = 60;

  struct Options {
    DifficultyType difficulty = DifficultyType::Easy;
    int levels = 1;  // battles to play
    // The campaign lists it plays, in the map's order: the Destroyer list, then the Mission list.
    bool destroyer = true, missions = true;
  };

  struct BattleLine {
    std::string scene, type, difficulty, result;
    int number = 0;
    int kills = 0;
    int money = 0, experience = 0;  // credited by the table, the doubled reward included
    bool doubled = false;           // the advert doubled the reward
    float time = 0;                 // game seconds
  };

  explicit CampaignBot(Options options) : options_(options) {}

  // Looks at the world and injects this frame's input; call before the frame's input is read.
  void Step(ink::World& world);
  void ReleaseAll();
  // The battles are played: back in the menu, or at the last result table when its button would
  // replay a lost level; or nothing is left to play.
  bool Finished() const { return finished_; }
  // Why it stopped early, empty while all goes to plan.
  const std::string& Trouble() const { return trouble_; }

  const std::vector<BattleLine>& Battles() const { return battles_; }
  nlohmann::json BattlesJson() const;
  const Bot& BattleBot() const { return battle_; }
  // What it bought and collected in the menu, in order.
  const MenuShopper& Shopper() const { return shopper_; }

 private:
  void StepMenu(ink::World& world);
  void StepBattle(ink::World& world);
  // Presses the control this frame and lets go the next one; false when it is not on screen.
  bool Press(ink::World& world, ink::GameObject* control);
  void Stop(std::string trouble);

  Options options_;
  Bot battle_;
  MenuShopper shopper_;
  std::set<std::string> won_;
  std::vector<BattleLine> battles_;
  std::string scene_;         // the scene of the previous frame
  bool lineWritten_ = false;  // this battle's line is in battles_
  bool continued_ = false;    // its result button has been pressed
  int wait_ = kTapPause;      // frames until the next press
  bool releasing_ = false;
  ink::Vec2 releaseAt_{};
  bool finished_ = false;
  std::string trouble_;
};

}  // namespace inkfront
