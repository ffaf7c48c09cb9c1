#pragma once
// ScenarioHostagesHouse: the controller of a hostage house. It shows the room's name and how many
// of the house's hostages have joined the player; the join that completes the count opens the
// current floor's main door. Doors carry the player, the allies and the hostages that have joined;
// hostages still waiting stay on their floor. Floors here do not open by kills.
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
class Hostage;
class Spawner;
struct EnterExitPoint;

class ScenarioHostagesHouse : public ink::Component, public MissionWiring {
 public:
  static void Describe(ink::TypeBuilder<ScenarioHostagesHouse>& t);  // in the .cpp: needs the text type

  static ScenarioHostagesHouse* Instance;
  static constexpr const char* kCounterKey = "remaining_hostages";

  std::vector<ink::Ref<Creature>> creaturesMy;
  ink::Ref<ink::Text> textRoom;
  ink::Ref<ink::Text> textHostages;
  std::vector<ink::Ref<Spawner>> hostagesSpawners;
  ink::Ref<Door> currentMainDoor;
  std::int32_t countHostages = 0;
  std::int32_t countHostagesTotal = 0;

  ScenarioHostagesHouse();
  ~ScenarioHostagesHouse() override;

  void AddCreatures(Creature* creature);
  void OnEventAssembledHostage(Hostage* hostage);
  void OnEnterFloor(const std::string& text, std::int32_t totalKills, Door* mainDoor);
  void OnEnterDoor(const EnterExitPoint& args);

  void OnEnable() override;
  void Start() override;

  std::vector<std::string> TextKeys() const override;
  std::vector<std::string> WiringProblems() const override;

 private:
  void ShowHostages();
};

}  // namespace inkfront
