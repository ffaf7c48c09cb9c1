/*
 * Fits the shared arrival to the hostage house: it registers the inherited fields and lets every
 * hostage be handed over, whether it has joined the player or not.
 */
#include "missions/hostages/scenario_hostages_start.h"

#include "creatures/hostage.h"
#include "missions/hostages/scenario_hostages_house.h"

namespace inkfront {

void ScenarioHostagesStart::Describe(ink::TypeBuilder<ScenarioHostagesStart>& t) { DescribeArrival(t); }

bool ScenarioHostagesStart::AlsoTravels(const Creature& creature) const { return dynamic_cast<const Hostage*>(&creature) != nullptr; }

}  // namespace inkfront
