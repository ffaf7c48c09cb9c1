#pragma once
// HouseScenario: the floor-by-floor controller of a plain house mission. It shows the room's name
// and "enemies left n from total" for the floor in play, opens the floor's main door when enough
// enemies have died since the floor started, and when a door is used it moves the creatures that
// travel with the player (the player and its allies) to the door's exit.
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
struct DamagerArgs;
struct EnterExitPoint;

class HouseScenario : public ink::Component, public MissionWiring {
 public:
  static void Describe(ink::TypeBuilder<HouseScenario>& t);  // in the .cpp: needs the text type

  static HouseScenario* Instance;
  static constexpr const char* kOutsideKey = "the_outside";
  static constexpr const char* kRoofKey = "roof";
  static constexpr const char* kEnemiesKey = "remaining_enemies";
  static constexpr const char* kFromKey = "from";

  std::vector<ink::Ref<Creature>> creaturesMy;
  ink::Ref<ink::Text> textRoom;
  ink::Ref<ink::Text> textKillsFloor;
  ink::Ref<Door> currentMainDoor;
  std::int32_t countKillsFloor = 0;
  std::int32_t countKillsFloorTotal = 0;
  std::string cashEn, cashFrom;

  HouseScenario();
  ~HouseScenario() override;

  void AddCreatures(Creature* creature);
  void OnEnterFloor(const std::string& text, std::int32_t totalKills, Door* mainDoor);
  void OnDiedCreature(const DamagerArgs& args);
  void OnEnterDoor(const EnterExitPoint& args);

  void OnEnable() override;

  std::vector<std::string> TextKeys() const override;

 private:
  void ShowKills();
};

}  // namespace inkfront
