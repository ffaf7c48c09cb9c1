#pragma once
// BombScenario: the controller of the bomb house. The fight starts on the roof; it names each
// floor as it starts (only the roof keeps blood off the walls) and counts the floor's enemies
// among the battle's enemies left, takes the player, its allies and the hostages it collected
// through the doors, and loses the mission when the timer runs out before the bomb is defused.
// The floors' doors open by their own unlockers.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/registry.h"
#include "missions/mission_wiring.h"

namespace ink {
class Text;
}

namespace inkfront {

class Creature;
class Door;
struct EnterExitPoint;

class BombScenario : public ink::Component, public MissionWiring {
 public:
  static void Describe(ink::TypeBuilder<BombScenario>& t);  // in the .cpp: needs the text type

  static constexpr const char* kRoofKey = "roof";

  std::vector<std::int32_t> distanceFromPlayer;  // the allies' offsets, in the order they arrive
  ink::Ref<ink::Text> textRoom;
  std::vector<ink::Ref<Creature>> creaturesMy;
  std::int32_t c = 0;  // allies seen

  void AddCreatures(Creature* creature);
  void OnActiveted(Creature* creature);
  void OnEnterFloor(const std::string& text, std::int32_t totalKills, Door* mainDoor);
  void OnEnterDoor(const EnterExitPoint& point);
  void OnTimerEnd();

  void OnEnable() override;

  std::vector<std::string> TextKeys() const override { return {kRoofKey}; }
  std::vector<std::string> WiringProblems() const override;
};

}  // namespace inkfront
