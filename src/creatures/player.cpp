#include "creatures/player.h"

#include <algorithm>

#include "core/constants.h"
#include "engine/base/random.h"
#include "meta/gameplay_manager.h"
#include "weapons/gun.h"

namespace inkfront {

namespace {
std::int32_t ByDifficulty(const std::vector<std::int32_t>& values, DifficultyType d) {
  const auto i = static_cast<std::size_t>(d);
  return i < values.size() ? values[i] : 0;
}
std::int32_t Upgrade(const UserSO& user, std::size_t index) {
  return index < user.UpgradeLevels.size() ? user.UpgradeLevels[index] : 0;
}
}  // namespace

void Player::Init() {
  Creature::Init();
  const DifficultyType d = GameplayManager::CurrentDifficultyType();
  UserSO& user = GameplayManager::User();
  std::shared_ptr<ClothSO> helmet, backpack;
  if (user.SkinSO) {
    helmet = user.SkinSO->Clots[0];
    backpack = user.SkinSO->Clots[1];
  }
  std::int32_t armor = ByDifficulty(armorDifficultyType, d) + Constants::ARMOR_FACTOR_UPGRADE * Upgrade(user, 2);
  if (helmet) armor += helmet->PercentArmor;
  if (backpack) armor += backpack->PercentArmor;
  Armor.Setup(armor);
  Health.Setup(ByDifficulty(healthDifficultyType, d) + Constants::HEALTH_FACTOR_UPGRADE * Upgrade(user, 0));
  SetMovable(true);

  std::shared_ptr<WeaponSO> main = user.FirstWeaponSO;
  if (weaponOverriddenByLevel && Configuration.Weapons && !Configuration.Weapons->empty())
    main = (*Configuration.Weapons)[static_cast<std::size_t>(
        ink::Random::Range(0, static_cast<int>(Configuration.Weapons->size())))];
  if (Gun) Gun->ChangeGun(main);
  if (gunSecond) gunSecond->ChangeSecondGun(useProfileSecondWeapon ? user.SecondWeaponSO : nullptr);

  Configuration.Direction = 1;
  Configuration.MainColor = user.Color;
  ChangeCloth(helmet);
  ChangeCloth(backpack);
  DestroyToDie = false;
  ChangeColor();
}

void Player::Move() {
  // The controls act on the player through its actions; with no controls bound it stands.
}

}  // namespace inkfront
