#pragma once
// Configuration: the resolved settings of one creature, filled once by Setup when the creature is
// made; afterwards only Direction (movement) and SpawnPoint (the spawner) change.
#include <cstdint>
#include <memory>

#include "core/wave.h"

namespace inkfront {

class Configuration {
 public:
  WeaponArray Weapons;  // shared with the settings it came from, not copied
  std::shared_ptr<ClothSO> Helmet;
  std::shared_ptr<ClothSO> BackPuck;
  float ShootingTimeReaction = 0;
  std::int32_t ArmorCreature = 0;
  std::int32_t HealthCreature = 0;
  std::int32_t DamageOther = 0;
  bool DropWeapon = false;
  bool Regeneration = false;
  bool ExplosionOnDeath = false;
  ink::Vec3 SpawnPoint;
  ink::Color MainColor{0, 0, 0, 1};
  float Speed = 0;
  std::int32_t Direction = 1;  // 1 right, -1 left; the spawner sets it, movement changes it

  // Copies `generalInfo.Settings`, resolved at the current difficulty. Leaves Direction alone.
  void Setup(const GeneralInfoWave& generalInfo);
};

}  // namespace inkfront
