#pragma once
// ScenarioHostagesStart: the arrival of a hostage house: the player, the allies and the hostages
// are handed to the hostage house as they become active (see ArrivalScenario).
#include "missions/house/arrival_scenario.h"

namespace inkfront {

class ScenarioHostagesHouse;

class ScenarioHostagesStart : public ArrivalScenario<ScenarioHostagesHouse> {
 public:
  static void Describe(ink::TypeBuilder<ScenarioHostagesStart>& t);  // in the .cpp: needs the hostage house

 protected:
  bool AlsoTravels(const Creature& creature) const override;
};

}  // namespace inkfront
