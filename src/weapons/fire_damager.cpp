/*
 * Turns trigger contacts into timed burns. Each contact of a hit area reaches Burn; the first one
 * in a physics step advances the clock and decides whether that step burns, and the later ones
 * reuse the decision.
 */
#include "weapons/fire_damager.h"

#include <algorithm>

#include "core/damager_args.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/time/clock.h"
#include "weapons/target.h"

namespace inkfront {

void FireDamager::Burn(ink::Collider2D& other) {
  auto* target = other.Owner().GetComponent<Target>();
  if (!target || !Damagable) return;
  // Time counts once per step, not once per overlapping hit area.
  const long long step = ink::PhysicsWorld::Of(Owner().GetWorld()).StepCount();
  if (step != step_) {
    step_ = step;
    burned_.clear();
    time += ink::Time::FixedDeltaTime();
    // With a rate of 0.5 s and steps of 0.125 s, the fourth counted step burns and the clock
    // restarts. Time does not advance in steps without a hit area, and what was counted is kept.
    burnStep_ = time >= RateOfDamage;
    if (burnStep_) time = 0;
  }
  if (!burnStep_ || target->TagOwner() != "player") return;
  IDamagable* owner = target->DamageOwner();
  if (!owner || !owner->IsDamagable()) return;
  if (std::find(burned_.begin(), burned_.end(), owner) != burned_.end()) return;
  burned_.push_back(owner);
  DamagerArgs args;
  args.Damage = Damage;
  args.Direction = 1;
  owner->ApplyDamage(std::move(args));
}

}  // namespace inkfront
