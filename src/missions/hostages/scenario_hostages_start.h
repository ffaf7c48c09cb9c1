#pragma once
// ScenarioHostagesStart: the arrival of a hostage house. The player, the allies (each at the next
// offset from the player) and the hostages are handed to the house controller as they become
// active; five seconds after the start the arrival is set down and the battle switched on.
#include <cstdint>
#include <vector>

#include "engine/object/registry.h"
#include "missions/mission_wiring.h"

namespace inkfront {

class ScenarioHostagesHouse;

class ScenarioHostagesStart : public ink::Component, public MissionWiring {
 public:
  static void Describe(ink::TypeBuilder<ScenarioHostagesStart>& t);

  ink::Ref<ink::GameObject> car;
  ink::Ref<ink::GameObject> camera;
  std::vector<ink::Ref<ink::GameObject>> enabledObjects;
  std::vector<std::int32_t> distanceFromPlayer;
  ink::Ref<ScenarioHostagesHouse> houseScenario;
  std::int32_t c = 0;

  void DelayNextStep();

  void Start() override;
  void OnEnable() override;

  std::vector<std::string> WiringProblems() const override;
};

}  // namespace inkfront
