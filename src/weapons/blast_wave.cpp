/*
 * Applies the damage of one explosion to the hit areas around it. Awake looks up the explosion and
 * blood effects, Init stores what the maker of the blast passes in, and the first LateUpdate runs
 * HurtAround, so Init has to come before that step. Several hit areas can share one owner; the
 * damaged list ties them together so that the full damage is not applied once per area.
 */
#include "weapons/blast_wave.h"

#include <algorithm>

#include "core/damagable.h"
#include "engine/object/game_object.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"
#include "weapons/level_effect.h"
#include "weapons/splash.h"
#include "weapons/target.h"

namespace inkfront {

void BlastWave::Awake() {
  explosionEffect = LevelEffect("boom_grenade");
  bloodMeat = LevelEffect("blood_meat");
}

void BlastWave::Init(float radius, std::int32_t newDamage, std::int32_t newDirection, float distance,
                     std::vector<std::string> tags) {
  damageRadius.value = radius;
  damage = newDamage;
  direction = newDirection;
  minimumDamageHeight = distance;
  tagsDamagable = std::move(tags);
}

void BlastWave::LateUpdate() {
  if (done_) return;
  done_ = true;
  HurtAround();
  const ink::Vec3 at = GetTransform().Position();
  if (!explosionEffect.Empty()) ink::Instantiate(explosionEffect.path, at);
  ink::Destroy(&Owner());
}

void BlastWave::HurtAround() {
  const ink::Vec3 centre = GetTransform().Position();
  // The limit itself is excluded: with a limit of 2.5, a blast at 2.4 goes on and one at 2.5 hurts
  // nothing.
  if (!(centre.y < minimumDamageHeight)) return;
  for (Target* target : Owner().GetWorld().FindObjectsOfType<Target>()) {
    const ink::Vec3 at = target->GetTransform().Position();
    if (ink::Vec3::Distance(at, centre) > damageRadius.value) continue;
    IDamagable* owner = target->DamageOwner();
    if (!owner || !owner->IsDamagable()) continue;
    // Owners are listed after a hit, so an area refused for its distance or tag does not shield
    // the owner's other areas.
    if (std::find(damaged.begin(), damaged.end(), owner) != damaged.end()) continue;
    const std::string& tagOwner = target->TagOwner();
    if (std::find(tagsDamagable.begin(), tagsDamagable.end(), tagOwner) == tagsDamagable.end()) continue;
    DamagerArgs args;
    args.Damage = damage;
    args.Direction = direction;
    args.BoneName = target->Owner().Tag();
    owner->ApplyDamage(std::move(args));
    if (Bleeds(tagOwner, true)) MakeBloodSplash(bloodMeat, at, direction);
    damaged.push_back(owner);
  }
}

}  // namespace inkfront
