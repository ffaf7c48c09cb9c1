#pragma once
// HouseScenarioStart: the arrival of a plain house mission: the player and the allies travel with
// the player through the house (see ArrivalScenario).
#include "missions/house/arrival_scenario.h"

namespace inkfront {

class HouseScenario;

class HouseScenarioStart : public ArrivalScenario<HouseScenario> {
 public:
  static void Describe(ink::TypeBuilder<HouseScenarioStart>& t);  // in the .cpp: needs the house controller

 protected:
  bool AlsoTravels(const Creature&) const override { return false; }
};

}  // namespace inkfront
