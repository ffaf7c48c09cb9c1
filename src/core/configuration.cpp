/*
 * Flattens a wave entry into one creature's own values; those fetched by a call are fixed here.
 */
#include "core/configuration.h"

namespace inkfront {

void Configuration::Setup(const GeneralInfoWave& generalInfo) {
  const SettingsWave& s = generalInfo.Settings;
  Helmet = s.helmet;
  BackPuck = s.backPuck;
  // Provisional for SpawnerPosition::Create, which overwrites it after placing the creature.
  SpawnPoint = s.spawnPosition;
  MainColor = s.mainColor;
  ShootingTimeReaction = s.ShootingTimeReaction();
  ArmorCreature = s.ArmorCreature();
  HealthCreature = s.HealthCreature();
  DropWeapon = s.dropWeapon;
  Regeneration = s.regeneration;
  ExplosionOnDeath = s.explosionOnDeath;
  Speed = s.Speed();
  DamageOther = s.damageOther;
  Weapons = s.Weapons();
}

}  // namespace inkfront
