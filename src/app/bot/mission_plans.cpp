// The mission plans the bot asks, one line per mission family; the first with a goal wins.
#include "app/bot/mission_plan.h"

namespace inkfront {

std::vector<std::unique_ptr<MissionPlan>> MakeMissionPlans() {
  std::vector<std::unique_ptr<MissionPlan>> plans;
  plans.push_back(MakeEscortPlan());
  return plans;
}

}  // namespace inkfront
