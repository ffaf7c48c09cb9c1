// The mission plans the bot asks, one line per mission family; the first with a goal wins.
#include "app/bot/mission_plan.h"

#include "core/weapon_so.h"

namespace inkfront {

float WeaponFirepower(const WeaponSO& weapon) { return static_cast<float>(weapon.Damage) * weapon.ShotsPerMinute; }

std::unique_ptr<MissionPlan> MakeHousePlan();      // mission_house.cpp
std::unique_ptr<MissionPlan> MakeHostagesPlan();   // mission_hostages.cpp
std::unique_ptr<MissionPlan> MakeCarChasePlan();   // mission_car.cpp
std::unique_ptr<MissionPlan> MakeSurvivalPlan();   // mission_survival.cpp
std::unique_ptr<MissionPlan> MakeShopPlan();       // mission_shop.cpp
std::unique_ptr<MissionPlan> MakeBombsPlan();      // mission_bombs.cpp
std::unique_ptr<MissionPlan> MakeDocumentsPlan();  // mission_documents.cpp
std::unique_ptr<MissionPlan> MakeEscortPlan();     // mission_escort.cpp

std::vector<std::unique_ptr<MissionPlan>> MakeMissionPlans() {
  std::vector<std::unique_ptr<MissionPlan>> plans;
  plans.push_back(MakeEscortPlan());
  plans.push_back(MakeHousePlan());
  plans.push_back(MakeHostagesPlan());
  plans.push_back(MakeCarChasePlan());
  plans.push_back(MakeSurvivalPlan());
  plans.push_back(MakeShopPlan());
  plans.push_back(MakeBombsPlan());
  plans.push_back(MakeDocumentsPlan());
  return plans;
}

}  // namespace inkfront
