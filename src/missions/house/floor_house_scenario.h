#pragma once
// FloorHouseScenario: one floor of a house. The first time the floor is shown it adds up what its
// spawners bring at this difficulty and announces its name key, that number of kills and its way
// out; shown again later, it stays silent.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/event.h"
#include "engine/object/registry.h"
#include "missions/mission_wiring.h"

namespace inkfront {

class Door;
class Spawner;

class FloorHouseScenario : public ink::Component, public MissionWiring {
 public:
  static void Describe(ink::TypeBuilder<FloorHouseScenario>& t);

  // The floor's name key (may be empty), the kills it needs, its main door (may be null).
  static ink::Event<const std::string&, std::int32_t, Door*> EventOnStartFloor;

  std::vector<ink::Ref<Spawner>> spawners;
  ink::Ref<Door> mainDoorFloor;
  std::int32_t sumKillsNeed = 0;  // the authored start; the spawners' totals are added to it
  std::string textFloor;

  void Start() override;

  std::vector<std::string> TextKeys() const override;
  std::vector<std::string> WiringProblems() const override;
};

}  // namespace inkfront
