// The mission plans the bot asks, one line per mission family; the first with a goal wins.
#include "app/bot/mission_plan.h"

namespace inkfront {

std::unique_ptr<MissionPlan> MakeHousePlan();
std::unique_ptr<MissionPlan> MakeHostagesPlan();

std::vector<std::unique_ptr<MissionPlan>> MakeMissionPlans() {
  std::vector<std::unique_ptr<MissionPlan>> plans;
  plans.push_back(MakeHousePlan());
  plans.push_back(MakeHostagesPlan());
  return plans;
}

}  // namespace inkfront
