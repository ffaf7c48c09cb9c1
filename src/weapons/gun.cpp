#include "weapons/gun.h"

#include <algorithm>

#include "battle/level.h"
#include "core/constants.h"
#include "creatures/creature.h"
#include "creatures/player.h"
#include "engine/base/log.h"
#include "meta/gameplay_manager.h"

namespace inkfront {

// The holder is the creature on the same object unless the template names another.
void Gun::Awake() {
  if (!ownerCreature) ownerCreature = Owner().GetComponentInParent<Creature>();
}

void GunTwoReplacer::Awake() {
  if (!ownerGunTwo) ownerGunTwo = Owner().GetComponentInParent<Creature>();
}

void Gun::ChangeGun(std::shared_ptr<WeaponSO> weapon) {
  if (!weapon) return;
  CurrentWeaponConfig = weapon;
  if (Level::Instance) {
    try {
      cartrigeEffect_ = Level::Instance->Effect(Constants::EFFECT_SLEEVE);
      reloadEffect_ = Level::Instance->Effect(Constants::EFFECT_CLIP);
    } catch (const std::exception& e) {
      ink::Log::Error(e.what());
    }
  }
  if (!magazine_) magazine_ = std::make_shared<Magazine>(weapon->Ammo, weapon->Ammo * weapon->Magazine);
  timeReload_ = weapon->TimeReload * 7.0f / 10.0f;
  if (dynamic_cast<Player*>(ownerCreature.Get())) {
    const auto& levels = GameplayManager::User().UpgradeLevels;
    const int reloadLevel = levels.size() > 3 ? levels[3] : 0;
    timeReload_ *= 1.0f - Constants::RELOADING_FACTOR_UPGRADE * static_cast<float>(reloadLevel);
  }
  currentTimeReload_ = timeReload_;
  AudioClipReload = weapon->ClipReload;
  SetShotInterval(weapon->ShotsPerMinute > 0 ? 1.0f / (weapon->ShotsPerMinute / 60.0f) : 1.0f);
  if (Creature* owner = ownerCreature.Get(); owner && owner->SkeletonAnimation) {
    GameplayManager::SetSkinStickman(weapon->WeaponType, owner->SkeletonAnimation.Get());
    GameplayManager::AttachSkin(Constants::GetSlotNameByWeaponType(weapon->WeaponType), weapon->Id,
                                owner->SkeletonAnimation.Get());
  }
}

void Gun::SetShotInterval(float a) {
  timeMinNextShot_ = a;
  timeAttack_ = a;  // the first shot after a change comes at once
  const float period = std::max(a, Constants::DURATION_SHOT_ANIMATION);
  timeAnimation_ = period;
  timeAnimationRuntime_ = period;
  timeScaleLowRate_ = period == Constants::DURATION_SHOT_ANIMATION ? 1.0f : Constants::DURATION_SHOT_ANIMATION / a;
}

void GunTwoReplacer::ChangeSecondGun(std::shared_ptr<WeaponSO> secondGun) {
  secondGun_ = std::move(secondGun);
  ink::SkeletonAnimation* skeleton = ownerGunTwo ? ownerGunTwo->SkeletonAnimation.Get() : nullptr;
  if (!secondGun_) {
    GameplayManager::AttachSkin(Constants::BONE_PISTOLS_HIP, "", skeleton);
    GameplayManager::AttachSkin(Constants::BONE_WEAPON_BACK, "", skeleton);
    return;
  }
  if (!magazine_) magazine_ = std::make_shared<Magazine>(secondGun_->Ammo, secondGun_->Ammo * secondGun_->Magazine);
  const bool pistol = secondGun_->WeaponType == WeaponType::Pistol;
  GameplayManager::AttachSkin(pistol ? Constants::BONE_PISTOLS_HIP : Constants::BONE_WEAPON_BACK, secondGun_->Id, skeleton);
  GameplayManager::AttachSkin(pistol ? Constants::BONE_WEAPON_BACK : Constants::BONE_PISTOLS_HIP, "", skeleton);
}

}  // namespace inkfront
