// The bot in a survival level: it fights each wave as any battle (under unlimited ammunition it
// fires on with an empty magazine while the reserve lasts). With both guns dry it runs to a landed
// ammunition crate, or keeps away from the zombies until one comes down. When the wave-cleared
// window comes up it first picks up any crate it can use, then confirms and starts the next wave
// through the window's own buttons.
#include <cmath>

#include "app/bot/mission_plan.h"
#include "battle/air/air_drop.h"
#include "battle/gameplay_movement.h"
#include "battle/level_creature_kind.h"
#include "creatures/player.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "missions/survival/survival_scenario.h"
#include "weapons/gun.h"

namespace inkfront {

namespace {

constexpr float kFleeStep = 5.0f;  // how far ahead of the nearest zombie it runs when it cannot shoot

bool Shown(const ink::Ref<ink::GameObject>& object) { return object && object->ActiveInHierarchy(); }

bool Dry(const MagazinePtr& magazine) { return !magazine || magazine->IsEmpty(); }

bool Useful(const Player& player, AirType kind) {
  const MagazinePtr& magazine = player.Gun ? player.Gun->GetMagazine() : nullptr;
  switch (kind) {
    case AirType::Health: return player.Health.CurrentValue() < player.Health.MaxValue();
    case AirType::Armor: return player.Armor.CurrentValue() < player.Armor.MaxValue();
    case AirType::Ammo: return magazine && magazine->CurrentAmmoTotal < magazine->startAmmoTotal;
  }
  return false;
}

float Clamp(float x) {
  const GameplayMovement* field = GameplayMovement::Instance;
  if (!field) return x;
  return std::fmax(field->leftBorder + 1, std::fmin(field->rightBorder - 1, x));
}

// The nearest landed crate within the field that passes `wanted`.
template <class F>
const AirDrop* NearestCrate(ink::World& world, float x, F wanted) {
  const AirDrop* best = nullptr;
  for (const AirDrop* crate : world.FindObjectsOfType<AirDrop>()) {
    if (!crate->Landed() || !wanted(crate->CurrentAirType)) continue;
    const float cx = crate->GetTransform().Position().x;
    if (std::fabs(Clamp(cx) - cx) > 0.5f) continue;  // out of reach
    if (!best || std::fabs(cx - x) < std::fabs(best->GetTransform().Position().x - x)) best = crate;
  }
  return best;
}

class SurvivalPlan final : public MissionPlan {
 public:
  std::optional<MissionGoal> Goal(ink::World& world, const Player& player) override {
    const SurvivalScenario* survival = world.FindObjectOfType<SurvivalScenario>();
    if (!survival) return std::nullopt;
    const float x = player.GetTransform().Position().x;
    MissionGoal goal;
    goal.x = x;
    goal.urgent = true;
    if (Shown(survival->windowInfo)) {
      // A lull: gather what the sky dropped before the next wave comes.
      if (const AirDrop* crate = NearestCrate(world, x, [&](AirType k) { return Useful(player, k); })) {
        goal.x = crate->GetTransform().Position().x;
        return goal;
      }
      if (Shown(survival->butOk)) goal.press = survival->butOk.Get();
      else if (Shown(survival->buttonNext)) goal.press = survival->buttonNext.Get();
      else return std::nullopt;
      return goal;
    }
    if (!player.Gun) return std::nullopt;
    const MagazinePtr& magazine = player.Gun->GetMagazine();
    // Under unlimited ammunition an empty magazine still fires while the reserve holds anything:
    // it holds its ground and shoots.
    if (player.Gun->LocalInfiniteAmmo && !Dry(magazine)) {
      if (magazine->CurrentAmmo > 0) return std::nullopt;
      return goal;
    }
    const bool secondDry = !player.gunSecond || !player.gunSecond->SecondGun() || Dry(player.gunSecond->GetMagazine());
    if (!Dry(magazine) || !secondDry) return std::nullopt;
    if (const AirDrop* crate = NearestCrate(world, x, [](AirType k) { return k == AirType::Ammo; })) {
      goal.x = crate->GetTransform().Position().x;
      return goal;
    }
    // Nothing to shoot with: stay ahead of the nearest zombie until a crate comes down.
    const Creature* nearest = nullptr;
    for (const Creature* c : world.FindObjectsOfType<Creature>()) {
      if (KindOf(*c) != CreatureKind::Zombie || c->CurrentState() == StateCreature::Dead) continue;
      if (!nearest || std::fabs(c->GetTransform().Position().x - x) < std::fabs(nearest->GetTransform().Position().x - x))
        nearest = c;
    }
    if (!nearest) return std::nullopt;
    const float away = nearest->GetTransform().Position().x > x ? -1.f : 1.f;
    goal.x = Clamp(x + away * kFleeStep);
    return goal;
  }
};

}  // namespace

std::unique_ptr<MissionPlan> MakeSurvivalPlan() { return std::make_unique<SurvivalPlan>(); }

}  // namespace inkfront
