#pragma once
// Wave data authored with each battle scene: waves of entries, each entry a creature template and
// the settings of every creature made from it, with one value per difficulty where difficulty
// matters. In a scene:
//   "waves": [ { "Creatures": [ { "CreaturePrefab": "Prefabs/Creatures/soldier",
//       "Settings": { "weapons": ["pistol_p9"], "weaponsMedium": ["smg_box"], "weaponsHard": ["rifle_assault"],
//                     "helmet": "helmet_steel", "backPuck": null, "mainColor": "#202020",
//                     "AmountEasy": 2, "AmountMedium": 3, "AmountHard": 4, ... } } ] } ]
// Weapons and clothes are catalogue Ids (item_fields.h); unset numbers are 0.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/item_fields.h"
#include "engine/base/math.h"

namespace inkfront {

class SettingsWave {
 public:
  WeaponArray weapons;        // candidates at Easy
  WeaponArray weaponsMedium;  // at Medium
  WeaponArray weaponsHard;    // at Hard
  std::shared_ptr<ClothSO> helmet;
  std::shared_ptr<ClothSO> backPuck;
  ink::Color mainColor{0, 0, 0, 1};
  std::int32_t damageOther = 0;  // hits without a gun (zombies)
  bool dropWeapon = false;
  bool regeneration = false;
  bool explosionOnDeath = false;
  ink::Vec3 spawnPosition;  // for the wave spawner, x of exactly 0 means at one of the doors
  std::int32_t AmountEasy = 0, AmountMedium = 0, AmountHard = 0;
  float ReactionEasy = 0, ReactionMedium = 0, ReactionHard = 0;
  float SpeedEasy = 0, SpeedMedium = 0, SpeedHard = 0;
  std::int32_t ArmorEasy = 0, ArmorMedium = 0, ArmorHard = 0;
  std::int32_t HealthEasy = 0, HealthMedium = 0, HealthHard = 0;

  // The value at CurrentDifficulty::Get(), read at each call (nothing cached); 0 or no array for
  // a number that is no difficulty.
  float ShootingTimeReaction() const;
  std::int32_t ArmorCreature() const;
  std::int32_t HealthCreature() const;
  float Speed() const;
  const WeaponArray& Weapons() const;
  std::int32_t Amount() const;

  static void Describe(ink::FieldList<SettingsWave>& f) {
    f.Field("weapons", &SettingsWave::weapons)
        .Field("weaponsMedium", &SettingsWave::weaponsMedium)
        .Field("weaponsHard", &SettingsWave::weaponsHard)
        .Field("helmet", &SettingsWave::helmet)
        .Field("backPuck", &SettingsWave::backPuck)
        .Field("mainColor", &SettingsWave::mainColor)
        .Field("damageOther", &SettingsWave::damageOther)
        .Field("dropWeapon", &SettingsWave::dropWeapon)
        .Field("regeneration", &SettingsWave::regeneration)
        .Field("explosionOnDeath", &SettingsWave::explosionOnDeath)
        .Field("spawnPosition", &SettingsWave::spawnPosition)
        .Field("AmountEasy", &SettingsWave::AmountEasy)
        .Field("AmountMedium", &SettingsWave::AmountMedium)
        .Field("AmountHard", &SettingsWave::AmountHard)
        .Field("ReactionEasy", &SettingsWave::ReactionEasy)
        .Field("ReactionMedium", &SettingsWave::ReactionMedium)
        .Field("ReactionHard", &SettingsWave::ReactionHard)
        .Field("SpeedEasy", &SettingsWave::SpeedEasy)
        .Field("SpeedMedium", &SettingsWave::SpeedMedium)
        .Field("SpeedHard", &SettingsWave::SpeedHard)
        .Field("ArmorEasy", &SettingsWave::ArmorEasy)
        .Field("ArmorMedium", &SettingsWave::ArmorMedium)
        .Field("ArmorHard", &SettingsWave::ArmorHard)
        .Field("HealthEasy", &SettingsWave::HealthEasy)
        .Field("HealthMedium", &SettingsWave::HealthMedium)
        .Field("HealthHard", &SettingsWave::HealthHard);
  }
};

struct GeneralInfoWave {
  ink::TemplateRef CreaturePrefab;  // any creature kind
  SettingsWave Settings;

  static void Describe(ink::FieldList<GeneralInfoWave>& f) {
    f.Field("CreaturePrefab", &GeneralInfoWave::CreaturePrefab).Field("Settings", &GeneralInfoWave::Settings);
  }
};

struct Wave {
  std::vector<GeneralInfoWave> Creatures;  // spawned in list order

  static void Describe(ink::FieldList<Wave>& f) { f.Field("Creatures", &Wave::Creatures); }
};

}  // namespace inkfront
