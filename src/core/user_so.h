#pragma once
// UserSO: the player's profile in memory: balances, progress, settings and the equipped items (the
// catalogue's own definitions). The profile manager owns the current one; the save file copies it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/item_fields.h"
#include "engine/base/math.h"

namespace inkfront {

class UserSO {
 public:
  // Positions in UpgradeLevels.
  static constexpr std::size_t kUpgradeHealth = 0, kUpgradeAccuracy = 1, kUpgradeArmor = 2, kUpgradeReload = 3;

  std::shared_ptr<WeaponSO> FirstWeaponSO;   // main weapon
  std::shared_ptr<WeaponSO> SecondWeaponSO;  // a pistol
  std::shared_ptr<inkfront::SkinSO> SkinSO;  // worn helmet and backpack
  std::shared_ptr<inkfront::GrenadeSO> GrenadeSO;  // its Amount is the battle's grenade count
  std::shared_ptr<inkfront::MedSO> MedSo;          // its Amount is the battle's med-kit count
  ink::Color Color{0, 0, 0, 1};  // body colour
  std::int32_t Money = 50;
  std::int32_t Experience = 50;
  std::int32_t LevelDOpenedCount = 3;  // Destroyer campaign
  std::int32_t LevelMOpenedCount = 3;  // Mission campaign
  bool Sound = true;
  bool Blood = false;
  bool Music = true;
  bool CameraShaking = true;
  bool Target = false;
  std::int32_t KeyCount = 0;
  std::vector<std::int32_t> UpgradeLevels = std::vector<std::int32_t>(4, 0);

  static void Describe(ink::FieldList<UserSO>& f) {
    f.Field("FirstWeaponSO", &UserSO::FirstWeaponSO)
        .Field("SecondWeaponSO", &UserSO::SecondWeaponSO)
        .Field("SkinSO", &UserSO::SkinSO)
        .Field("GrenadeSO", &UserSO::GrenadeSO)
        .Field("MedSo", &UserSO::MedSo)
        .Field("Color", &UserSO::Color)
        .Field("Money", &UserSO::Money)
        .Field("Experience", &UserSO::Experience)
        .Field("LevelDOpenedCount", &UserSO::LevelDOpenedCount)
        .Field("LevelMOpenedCount", &UserSO::LevelMOpenedCount)
        .Field("Sound", &UserSO::Sound)
        .Field("Blood", &UserSO::Blood)
        .Field("Music", &UserSO::Music)
        .Field("CameraShaking", &UserSO::CameraShaking)
        .Field("Target", &UserSO::Target)
        .Field("KeyCount", &UserSO::KeyCount)
        .Field("UpgradeLevels", &UserSO::UpgradeLevels);
  }
};

// The authored start profile, "SO/User/Start Profile": {"version": 1, <UserSO fields>}. Fields left
// out keep the construction values; items are Ids resolved against ItemRepository::Instance().
// Throws ink::LoadError naming the file and the field.
UserSO LoadUserSO(const std::string& assetPath);

inline const std::string PATH_START_PROFILE = "SO/User/Start Profile";

}  // namespace inkfront
