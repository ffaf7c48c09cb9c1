#pragma once
// DamagerArgs: one hit, made by the damage source, handed to IDamagable::ApplyDamage and passed on in
// the creature events. Sources fill only what they know: explosions, fire and bites leave the weapon
// and the creatures empty.
#include <cstdint>
#include <optional>
#include <string>

#include "core/enums.h"
#include "engine/object/ref.h"

namespace inkfront {

class Creature;

struct DamagerArgs {
  std::int32_t Damage = 0;     // hit points to take
  std::int32_t Direction = 0;  // horizontal sense of the hit: 1 towards +x, -1 towards -x, 0 none
  std::string BoneName;        // tag of the body part hit; "head" counts as a head shot
  std::string WeaponId;        // Id of the shooter's weapon (bullets only)
  // Qualified because the member takes the type's own name.
  std::optional<inkfront::WeaponType> WeaponType;  // absent for explosions, fire and melee
  ink::Ref<Creature> Damager;  // who fired (bullets only)
  ink::Ref<Creature> Owner;    // who was hit; always set to the dying creature before its death event
};

}  // namespace inkfront
