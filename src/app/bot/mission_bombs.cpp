// The bot's plan for the bomb missions. On the train it fights its way to the planting zone and
// walks in; once the charge is set it holds the ground around the zone until the helicopter
// comes. In the bomb house it goes straight for a bomb it can reach and stands there, fighting
// from the spot, until the bomb is defused (the floors on the way are the house plan's business).
#include <cmath>

#include "app/bot/mission_plan.h"
#include "creatures/player.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "missions/bombs/bomb_deffuseble.h"
#include "missions/bombs/zone_plant_bomb.h"
#include "missions/timer.h"

namespace inkfront {

namespace {

constexpr float kHoldAround = 2.5f;  // how far from the zone it may fight while holding it

class BombsPlan : public MissionPlan {
 public:
  std::optional<MissionGoal> Goal(ink::World& world, const Player& /*player*/) override {
    for (BombDeffuseble* bomb : world.FindObjectsOfType<BombDeffuseble>()) {
      if (bomb->Defused() || bomb->Exploded()) continue;
      MissionGoal goal;
      goal.x = bomb->GetTransform().Position().x;
      goal.tolerance = 0.25f;
      goal.urgent = true;  // the clock is running
      goal.stay = true;    // a step out starts the defuse again
      return goal;
    }
    if (const ZonePlantBomb* zone = world.FindObjectOfType<ZonePlantBomb>()) {
      MissionGoal goal;
      goal.x = zone->GetTransform().Position().x;
      if (!zone->isPlant) return goal;
      // Planted: hold the zone while the hold-out runs; after it, the helicopter does the rest.
      const Timer* timer = Timer::Instance;
      if (!timer || !timer->Owner().ActiveInHierarchy()) return std::nullopt;
      goal.tolerance = kHoldAround;
      return goal;
    }
    return std::nullopt;
  }
};

}  // namespace

std::unique_ptr<MissionPlan> MakeBombsPlan() { return std::make_unique<BombsPlan>(); }

}  // namespace inkfront
