/*
 * Copies the look of the world's Player onto a separate skeleton and starts its death animation.
 * OnEnable takes the weapon and facing from the player's Configuration, and the clothes and colour
 * from the gameplay user data. It does nothing if the skeleton or the player is missing.
 */
#include "creatures/death_animation_player.h"

#include "core/constants.h"
#include "creatures/player.h"
#include "engine/object/world.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/animator.h"
#include "meta/gameplay_manager.h"

namespace inkfront {

void DeathAnimationPlayer::OnEnable() {
  if (!skeleton) skeleton = Owner().GetComponentInChildren<ink::SkeletonAnimation>(true);
  Player* player = Owner().GetWorld().FindObjectOfType<Player>(true);
  if (!skeleton || !skeleton->HasSkeleton() || !player) return;
  ink::SkeletonAnimation* s = skeleton.Get();
  const WeaponArray& weapons = player->Configuration.Weapons;
  // Only the first configured weapon is shown; without one, the clothes, colour and animation are
  // still applied.
  if (weapons && !weapons->empty() && (*weapons)[0]) {
    const WeaponSO& weapon = *(*weapons)[0];
    GameplayManager::SetSkinStickman(weapon.WeaponType, s);
    GameplayManager::AttachSkin(Constants::BONE_WEAPON_BACK, "", s);
    GameplayManager::AttachSkin(Constants::GetSlotNameByWeaponType(weapon.WeaponType), weapon.Id, s);
  }
  UserSO& user = GameplayManager::User();
  if (user.SkinSO)
    for (const auto& cloth : user.SkinSO->Clots)
      if (cloth) GameplayManager::AttachSkin(ink::EnumName(cloth->Type), cloth->Id, s);
  GameplayManager::ChangeStickmanColor(user.Color, s);
  Flip(player->Configuration.Direction, *s);
  if (animator) {
    animator->Play("Base Layer.death");
  } else {
    s->SetAnimation(0, "death", false);  // a display skeleton without a state machine plays it directly
  }
}

// Sets the x scale to exactly 1 or -1, whatever its size was, while Creature::Flip keeps the size.
// Zero changes nothing.
void DeathAnimationPlayer::Flip(int dir, ink::SkeletonAnimation& skeleton) {
  ink::Vec3 scale = skeleton.GetTransform().LocalScale();
  if (dir > 0) scale.x = 1;
  if (dir < 0) scale.x = -1;
  skeleton.GetTransform().SetLocalScale(scale);
}

}  // namespace inkfront
