/*
 * Dresses the menu figure from weapon events and runs its animation loop. OnEnable subscribes the
 * two dressing handlers, so a weapon change arrives through a GameplayManager event and goes back
 * out through that class's static dressing operations. Start launches a separate routine that
 * swaps the animation on track 0 and has no end of its own.
 */
#include "meta/menu_manager.h"

#include <array>

#include "core/constants.h"
#include "core/weapon_so.h"
#include "engine/skeleton/skeleton_animation.h"
#include "meta/gameplay_manager.h"

namespace inkfront {

void MenuManager::Describe(ink::TypeBuilder<MenuManager>& t) {
  t.Field("skeletonAnimation", &MenuManager::skeletonAnimation).Field("meshRenderer", &MenuManager::meshRenderer);
}

MenuManager* MenuManager::Instance = nullptr;

// Each limit belongs to the larger factor: 400 gives 0.7, 401 gives 0.6, 1200 still gives 0.4.
float MenuManager::return_factor_size_image(float rect1) {
  if (rect1 <= 400) return 0.7f;
  if (rect1 <= 600) return 0.6f;
  if (rect1 <= 800) return 0.5f;
  if (rect1 <= 1200) return 0.4f;
  return 0.3f;
}

void MenuManager::Awake() { Instance = this; }

void MenuManager::OnEnable() {
  // The figure follows the profile: every weapon view refresh dresses it too.
  Listen(GameplayManager::EventWeaponChanged, [this](const WeaponSO* w) { DressMainWeapon(w); });
  Listen(GameplayManager::EventWeaponPistolChanged, [this](const WeaponSO* w) { DressPistol(w); });
}

void MenuManager::Start() { StartRoutine("CycleAnimations", CycleAnimations()); }

void MenuManager::OnDestroy() {
  // Cleared only while it still points here, so a manager that has since taken the place stays
  // registered.
  if (Instance == this) Instance = nullptr;
}

// The back slot is emptied before the weapon is attached; in the other order a weapon whose own
// slot is the back one would be wiped.
void MenuManager::DressMainWeapon(const WeaponSO* weapon) {
  ink::SkeletonAnimation* figure = skeletonAnimation.Get();
  if (!weapon || !figure) return;
  GameplayManager::SetSkinStickman(weapon->WeaponType, figure);
  GameplayManager::AttachSkin(Constants::BONE_WEAPON_BACK, "", figure);
  GameplayManager::AttachSkin(Constants::GetSlotNameByWeaponType(weapon->WeaponType), weapon->Id, figure);
}

void MenuManager::DressPistol(const WeaponSO* weapon) {
  if (weapon) GameplayManager::AttachSkin(Constants::BONE_PISTOLS_HIP, weapon->Id, skeletonAnimation.Get());
}

ink::Routine MenuManager::CycleAnimations() {
  static const std::array<const std::string*, 4> cycle{&Constants::WALK, &Constants::RUN, &Constants::IDLE,
                                                       &Constants::SHOOT};
  co_await ink::WaitForSeconds(kAnimationSeconds);
  while (true) {
    for (const std::string* name : cycle) {
      // The figure is looked up at every step, so a missing one only skips that change. WALK
      // starts at 3 s, RUN at 6, IDLE at 9, SHOOT at 12, then WALK again at 15.
      if (ink::SkeletonAnimation* figure = skeletonAnimation.Get()) figure->SetAnimation(0, *name, true);
      co_await ink::WaitForSeconds(kAnimationSeconds);
    }
  }
}

}  // namespace inkfront
