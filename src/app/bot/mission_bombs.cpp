// The bot's plan for the bomb missions. On the train it fights its way to the planting zone and
// walks in; once the charge is set it holds the ground around the zone until the helicopter
// comes. In the bomb house it clears each floor and takes its open door, and once the bomb is in
// reach goes straight for it and stands there, fighting from the spot, until it is defused.
#include <cmath>

#include "app/bot/mission_doors.h"
#include "app/bot/mission_plan.h"
#include "creatures/enemy.h"
#include "creatures/player.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "missions/bombs/bomb_deffuseble.h"
#include "missions/bombs/bomb_scenario.h"
#include "missions/bombs/zone_plant_bomb.h"
#include "missions/timer.h"

namespace inkfront {

namespace {

constexpr float kHoldAround = 2.5f;  // how far from the zone it may fight while holding it
constexpr float kFightRange = 11;    // an enemy this close is fought before the bomb is started
// Seconds of the timer it keeps in hand: the defuse itself and a margin for the walk.
constexpr float kDefuseReserve = BombDeffuseble::TimeDiffuse + 15;

bool EnemyNear(ink::World& world, const Player& player) {
  const float x = player.GetTransform().Position().x;
  for (const Enemy* enemy : world.FindObjectsOfType<Enemy>())
    if (enemy->CurrentState() != StateCreature::Dead && std::fabs(enemy->GetTransform().Position().x - x) <= kFightRange)
      return true;
  return false;
}

class BombsPlan : public MissionPlan {
 public:
  std::optional<MissionGoal> Goal(ink::World& world, const Player& player) override {
    for (BombDeffuseble* bomb : world.FindObjectsOfType<BombDeffuseble>()) {
      if (bomb->Defused() || bomb->Exploded()) continue;
      // With time in hand it clears the room first: a defuse under fire is a defuse cut short.
      const bool timeInHand = Timer::Instance && Timer::Instance->CurrentValue() > kDefuseReserve;
      if (!bomb->isDef && timeInHand && EnemyNear(world, player)) return std::nullopt;
      MissionGoal goal;
      goal.x = bomb->GetTransform().Position().x;
      goal.tolerance = 0.25f;
      goal.urgent = true;  // the clock is running
      goal.stay = true;    // a step out starts the defuse again: it fights from the spot
      return goal;
    }
    // In the bomb house, every cleared floor's open door leads nearer the bomb.
    if (world.FindObjectOfType<BombScenario>()) return OpenDoorGoal(world, player);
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
