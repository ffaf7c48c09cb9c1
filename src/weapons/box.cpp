/*
 * Keeps a crate's health and its bar in step. Init fills the health, ApplyDamage lowers it, and
 * both end in ShowBar, which turns BarFill into the bar's width.
 */
#include "weapons/box.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/sprite_renderer.h"

namespace inkfront {

void Box::Init() {
  health.Setup(0);
  health.AddStartValue(Health, true);
  ShowBar();
}

void Box::ApplyDamage(DamagerArgs args) {
  if (health.IsBroken()) return;
  health.InflictDamage(args.Damage);
  ShowBar();
  if (health.IsBroken()) ink::Destroy(&Owner());
}

float Box::BarFill() const {
  if (health.MaxValue() <= 0) return 0;
  // 30 of 50 health gives 0.6; the clamp turns the negative health of a broken box into 0.
  return std::clamp(static_cast<float>(health.CurrentValue()) / static_cast<float>(health.MaxValue()), 0.0f, 1.0f);
}

void Box::ShowBar() {
  if (!image) return;
  ink::Transform& bar = image->GetTransform();
  ink::Vec3 scale = bar.LocalScale();
  // The authored width is read before the first write, and later widths start from it, so
  // fractions do not multiply: a width of 2 at 0.6 gives 1.2.
  if (barWidth_ < 0) barWidth_ = scale.x;
  scale.x = barWidth_ * BarFill();
  bar.SetLocalScale(scale);
}

}  // namespace inkfront
