#pragma once
// GameplayManager: the current profile record for the whole run, the chosen difficulty, and the
// dressing operations that every skeleton wearing items goes through (skins by weapon family,
// attachments by item name, the body colour).
#include <memory>
#include <string_view>

#include "core/enums.h"
#include "core/user_so.h"
#include "engine/base/math.h"

namespace ink {
class SkeletonAnimation;
}

namespace inkfront {

class GameplayManager {
 public:
  // The profile in play. Never null: a fresh record until the profile manager installs one.
  static UserSO& User();
  static std::shared_ptr<UserSO> UserPtr();
  static void SetUser(std::shared_ptr<UserSO> user);

  static DifficultyType CurrentDifficultyType();
  static void SetCurrentDifficultyType(DifficultyType difficulty);

  // "Weapons/Pistols" and the like; the empty name for an unknown type.
  static std::string_view SkinNameFor(WeaponType type);
  static void SetSkinStickman(WeaponType type, ink::SkeletonAnimation* skeleton);
  // Puts the skeleton's attachment `itemName` in the slot; an unknown name empties it.
  static void AttachSkin(std::string_view slotName, std::string_view itemName, ink::SkeletonAnimation* skeleton);
  // Colours every body material of the renderer; nothing without a renderer.
  static void ChangeStickmanColor(ink::Color color, ink::SkeletonAnimation* meshRenderer);
};

}  // namespace inkfront
