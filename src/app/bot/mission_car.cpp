// The car chase for the bot: walk up to the vehicle and board it, then fight from the seat. The
// chasers and the boss are creatures, fought as in any battle; a roadblock is not, so with no
// enemy in range the plan names it as the thing to shoot.
#include <cmath>

#include "app/bot/mission_plan.h"
#include "creatures/player.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "missions/car/car_scenario.h"
#include "missions/car/obstacle_enemy.h"

namespace inkfront {

namespace {

class CarChasePlan : public MissionPlan {
 public:
  std::optional<MissionGoal> Goal(ink::World& world, const Player& player) override {
    const CarScenario* ride = world.FindObjectOfType<CarScenario>();
    if (!ride) return std::nullopt;
    const float x = player.GetTransform().Position().x;
    MissionGoal goal;
    if (!ride->Boarded()) {
      goal.x = ride->GetTransform().Position().x;
      goal.tolerance = kBoardReach;
      return goal;
    }
    const ObstacleEnemy* nearest = nullptr;
    for (const ObstacleEnemy* block : world.FindObjectsOfType<ObstacleEnemy>()) {
      if (!block->IsDamagable()) continue;
      const float d = std::fabs(block->GetTransform().Position().x - x);
      if (!nearest || d < std::fabs(nearest->GetTransform().Position().x - x)) nearest = block;
    }
    if (!nearest) return std::nullopt;
    goal.x = x;  // seated: nowhere to walk
    goal.tolerance = 1e9f;
    goal.shoot = &nearest->Owner();
    return goal;
  }

 private:
  static constexpr float kBoardReach = 1.0f;  // well inside the vehicle's trigger area
};

}  // namespace

std::unique_ptr<MissionPlan> MakeCarChasePlan() { return std::make_unique<CarChasePlan>(); }

}  // namespace inkfront
