#include "weapons/box_bomb.h"

#include "engine/object/game_object.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/animator.h"

namespace inkfront {

void BoxBomb::Describe(ink::TypeBuilder<BoxBomb>& t) {
  DescribeBox(t);
  t.Field("animation", &BoxBomb::animation).Field("boom", &BoxBomb::boom).Field("fire", &BoxBomb::fire);
}

void BoxBomb::Start() {
  Init();
  isDamagable = true;
}

void BoxBomb::ApplyDamage(DamagerArgs args) {
  // A broken crate has already exploded; a second hit in the same frame must not explode it again.
  if (health.IsBroken()) return;
  if (animation) animation->Play(kHitState);
  Box::ApplyDamage(args);
  if (!health.IsBroken()) return;
  isDamagable = false;
  const ink::Vec3 at = GetTransform().Position();
  if (!fire.Empty()) ink::Instantiate(fire.path, ink::Vec3{at.x, kFireHeight, 0});
  if (!boom.Empty()) ink::Instantiate(boom.path, at);
  ink::Destroy(&Owner());
}

}  // namespace inkfront
