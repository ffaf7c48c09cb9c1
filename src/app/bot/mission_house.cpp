// The bot in a house: with the floor quiet it walks to the open door of the floor it is on and taps
// its exit sign; in a hostage house it first fetches every hostage still waiting on the floor, and
// at the end it walks into the way out.
#include <cmath>
#include <optional>

#include "app/bot/mission_doors.h"
#include "app/bot/mission_plan.h"
#include "creatures/hostage.h"
#include "creatures/player.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "missions/hostages/scenario_hostages_house.h"
#include "missions/hostages/scenario_hostages_house_end.h"
#include "missions/house/house_scenario.h"

namespace inkfront {

namespace {

// Close enough to stand in a door's area (it is 1.7 wide).
constexpr float kAtDoor = 0.4f;
// A hostage joins within 2 units; the bot steps a little closer than that.
constexpr float kAtHostage = 1.2f;

class HousePlan final : public MissionPlan {
 public:
  std::optional<MissionGoal> Goal(ink::World& world, const Player& player) override {
    if (!HouseScenario::Instance && !ScenarioHostagesHouse::Instance) return std::nullopt;
    const float x = player.GetTransform().Position().x;
    if (ScenarioHostagesHouse::Instance) {
      if (const Hostage* waiting = NearestWaiting(world, x)) {
        MissionGoal goal;
        goal.x = waiting->GetTransform().Position().x;
        goal.tolerance = kAtHostage;
        return goal;
      }
      if (const ScenarioHostagesHouseEnd* way = world.FindObjectOfType<ScenarioHostagesHouseEnd>()) {
        MissionGoal goal;
        goal.x = way->GetTransform().Position().x;
        goal.tolerance = 0.3f;
        goal.urgent = true;
        return goal;
      }
    }
    std::optional<MissionGoal> goal = OpenDoorGoal(world, player);
    if (goal) goal->tolerance = kAtDoor;
    return goal;
  }

 private:
  static const Hostage* NearestWaiting(ink::World& world, float x) {
    const Hostage* best = nullptr;
    for (const Hostage* h : world.FindObjectsOfType<Hostage>()) {
      if (h->IsPlayerCollection || h->CurrentState() == StateCreature::Dead) continue;
      if (!best || std::fabs(h->GetTransform().Position().x - x) < std::fabs(best->GetTransform().Position().x - x)) best = h;
    }
    return best;
  }
};

}  // namespace

std::unique_ptr<MissionPlan> MakeHousePlan() { return std::make_unique<HousePlan>(); }

}  // namespace inkfront
