/*
 * Defined here because DescribeArrival needs HouseScenario as a complete type.
 */
#include "missions/house/house_scenario_start.h"

#include "missions/house/house_scenario.h"

namespace inkfront {

void HouseScenarioStart::Describe(ink::TypeBuilder<HouseScenarioStart>& t) { DescribeArrival(t); }

}  // namespace inkfront
