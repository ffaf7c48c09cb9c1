#include "meta/gameplay_manager.h"

#include "core/constants.h"
#include "core/difficulty.h"
#include "engine/skeleton/skeleton_animation.h"

namespace inkfront {
namespace {
std::shared_ptr<UserSO>& Slot() {
  static std::shared_ptr<UserSO> user = std::make_shared<UserSO>();
  return user;
}
}  // namespace

UserSO& GameplayManager::User() { return *Slot(); }
std::shared_ptr<UserSO> GameplayManager::UserPtr() { return Slot(); }
void GameplayManager::SetUser(std::shared_ptr<UserSO> user) { Slot() = user ? std::move(user) : std::make_shared<UserSO>(); }

DifficultyType GameplayManager::CurrentDifficultyType() { return CurrentDifficulty::Get(); }
void GameplayManager::SetCurrentDifficultyType(DifficultyType difficulty) { CurrentDifficulty::Set(difficulty); }

std::string_view GameplayManager::SkinNameFor(WeaponType type) {
  switch (type) {
    case WeaponType::Pistol: return Constants::SKIN_PISTOLS;
    case WeaponType::Submachine: return Constants::SKIN_SUBMACHINES;
    case WeaponType::Rifle:
    case WeaponType::ShotGun:
    case WeaponType::Bullpup: return Constants::SKIN_RIFLES;
    case WeaponType::Launcher: return Constants::SKIN_LAUNCHERS;
  }
  return Constants::EMPTY;
}

void GameplayManager::SetSkinStickman(WeaponType type, ink::SkeletonAnimation* skeleton) {
  if (!skeleton || !skeleton->HasSkeleton()) return;
  skeleton->SetSkin(SkinNameFor(type));
  // A skin shows only its own family's hand: the other hand slots are emptied with the change.
  const std::string& keep = Constants::GetSlotNameByWeaponType(type);
  for (WeaponType other : {WeaponType::Pistol, WeaponType::Submachine, WeaponType::Rifle, WeaponType::Launcher}) {
    const std::string& slot = Constants::GetSlotNameByWeaponType(other);
    if (slot != keep) skeleton->SetAttachment(slot, "");
  }
}

void GameplayManager::AttachSkin(std::string_view slotName, std::string_view itemName, ink::SkeletonAnimation* skeleton) {
  if (skeleton && skeleton->HasSkeleton()) skeleton->SetAttachment(slotName, itemName);
}

void GameplayManager::ChangeStickmanColor(ink::Color color, ink::SkeletonAnimation* meshRenderer) {
  if (meshRenderer)
    meshRenderer->SetMaterialColor(Constants::NAME_MATERIAL_STICKMAN, Constants::MATERIAL_SHADER_NAME, color);
}

}  // namespace inkfront
