// The escort family's plan: take the step and lead the pilot to the evacuation point, then hold
// it; stand on the flag until it is taken and hold it; keep between the protected person and the
// attackers; and go after the boss once it is out. Fighting stays the bot's own business: these
// goals are followed whenever nothing is in range, except on the flag, which is taken under fire,
// and the landing zone, which it never strays far from.
#include <cmath>
#include <optional>

#include "app/bot/mission_plan.h"
#include "creatures/creature.h"
#include "creatures/enemy.h"
#include "creatures/player.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "missions/escort/flag_scenario.h"
#include "missions/escort/pilot_scenario.h"
#include "missions/escort/pilot_scenario_step.h"
#include "missions/squad/kill_boss_with_allies.h"
#include "missions/squad/tuple_scenario.h"

namespace inkfront {

namespace {

constexpr float kPilotLead = 1.2f;    // the pilot walks this far to the player's right: keep it in the area
constexpr float kGuardReach = 6.0f;   // how far from the landing zone it may fight
constexpr float kGuardAhead = 3.0f;   // where to stand in front of the protected person
constexpr float kFlagGuard = 2.0f;    // where to wait beside a flag that is ours
constexpr float kBossReach = 8.0f;    // close enough to fire at the boss

float X(const ink::GameObject& o) { return o.GetTransform().Position().x; }

bool Alive(const Creature* c) { return c && c->Owner().ActiveInHierarchy() && c->CurrentState() != StateCreature::Dead; }

class EscortPlan final : public MissionPlan {
 public:
  std::optional<MissionGoal> Goal(ink::World& world, const Player& player) override {
    if (auto goal = Pilot(world, player)) return goal;
    if (auto goal = Flag(world)) return goal;
    if (auto goal = Squad(world)) return goal;
    return Boss(world, player);
  }

 private:
  static std::optional<MissionGoal> Pilot(ink::World& world, const Player& player) {
    PilotScenario* escort = world.FindObjectOfType<PilotScenario>();
    if (!escort) return std::nullopt;
    MissionGoal goal;
    PilotScenarioStep* step = world.FindObjectOfType<PilotScenarioStep>();
    if (step && !step->isOneScenario) {
      goal.x = X(step->Owner()) + 0.5f;  // into the step area
      return goal;
    }
    // On the way the pilot walks just right of us; once it is in, we guard the landing zone, and
    // the pilot, who keeps beside us, with it: fighting from cover near it, never chasing far.
    goal.x = X(escort->Owner()) - (escort->isFinaly ? 1.0f : kPilotLead);
    goal.tolerance = 0.5f;
    goal.urgent = escort->isFinaly && std::fabs(X(player.Owner()) - goal.x) > kGuardReach;
    return goal;
  }

  static std::optional<MissionGoal> Flag(ink::World& world) {
    FlagScenario* flag = world.FindObjectOfType<FlagScenario>();
    if (!flag) return std::nullopt;
    MissionGoal goal;
    goal.x = X(flag->Owner());
    goal.tolerance = 0.6f;
    // The capture runs only while we stand in the area; once the flag is ours it cannot be lost,
    // so we fight from cover as usual and come back to it when the field is clear.
    goal.stay = !flag->IsComplete;
    if (flag->IsComplete) {
      goal.x -= kFlagGuard;
      goal.tolerance = 1.0f;
    }
    return goal;
  }

  static std::optional<MissionGoal> Squad(ink::World& world) {
    TupleScenario* squad = world.FindObjectOfType<TupleScenario>();
    if (!squad) return std::nullopt;
    if (!Alive(squad->hostage.Get())) return std::nullopt;
    MissionGoal goal;
    goal.x = X(squad->hostage->Owner()) + kGuardAhead;  // the attackers come from the right
    goal.tolerance = 1.0f;
    return goal;
  }

  static std::optional<MissionGoal> Boss(ink::World& world, const Player& player) {
    if (!world.FindObjectOfType<KillBossWithAllies>()) return std::nullopt;
    for (Enemy* enemy : world.FindObjectsOfType<Enemy>()) {
      if (!Alive(enemy) || !enemy->Owner().CompareTag(KillBossWithAllies::kBossTag)) continue;
      MissionGoal goal;
      const float side = X(enemy->Owner()) >= X(player.Owner()) ? 1.0f : -1.0f;
      goal.x = X(enemy->Owner()) - side * kBossReach;
      goal.tolerance = 1.0f;
      return goal;
    }
    return std::nullopt;
  }
};

}  // namespace

std::unique_ptr<MissionPlan> MakeEscortPlan() { return std::make_unique<EscortPlan>(); }

}  // namespace inkfront
