#pragma once
// DeathAnimationPlayer: on a separate display skeleton, dresses a copy of the player as it fell
// (weapon, clothes, colour, facing) and plays its "death" state when enabled.
#include "engine/object/registry.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/animator.h"

namespace inkfront {

class DeathAnimationPlayer : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<DeathAnimationPlayer>& t) {
    t.Field("skeleton", &DeathAnimationPlayer::skeleton).Field("animator", &DeathAnimationPlayer::animator);
  }
  ink::Ref<ink::SkeletonAnimation> skeleton;  // the display skeleton
  ink::Ref<ink::Animator> animator;           // its state machine, when it has one

  void OnEnable() override;
  static void Flip(int dir, ink::SkeletonAnimation& skeleton);
};

}  // namespace inkfront
