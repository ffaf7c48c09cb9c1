#pragma once
// Box: a damageable crate. Hits take health (armour plays no part), the bar over the crate shows
// what is left, and a crate whose health falls below zero is removed. The kinds decide when hits
// count (cover crates, explosive crates).
//
// The bar is a world sprite drawn from its left edge: its object's x scale is the filled fraction,
// so a crate's bar follows the crate instead of living on the screen canvas.
#include <cstdint>
#include <string>

#include "core/damagable.h"
#include "core/stat.h"
#include "engine/object/registry.h"

namespace ink {
class SpriteRenderer;
}

namespace inkfront {

class Box : public ink::Component, public IDamagable {
 public:
  // For the kinds' Describe, in their .cpp files, where the renderer type is complete.
  template <class T>
  static void DescribeBox(ink::TypeBuilder<T>& t) {
    t.Field("image", &Box::image)
        .Field("spriteRenderer", &Box::spriteRenderer)
        .Field("BoxTag", &Box::BoxTag)
        .Field("Health", &Box::Health);
  }

  ink::Ref<ink::SpriteRenderer> image;           // the health bar
  ink::Ref<ink::SpriteRenderer> spriteRenderer;  // the crate's picture
  std::string BoxTag;
  std::int32_t Health = 50;  // start health
  Stat health;
  bool isDamagable = false;

  const std::string& Tag() const { return BoxTag; }
  bool IsDamagable() const override { return isDamagable; }

  // Full health of `Health`.
  void Init();
  // The common hit. A box already broken takes no more hits: it is gone at the end of the frame.
  void ApplyDamage(DamagerArgs args) override;

  // Current over maximum health, 0 when broken or without a maximum.
  float BarFill() const;

 protected:
  void ShowBar();

 private:
  float barWidth_ = -1;  // the bar's authored x scale, taken at the first refresh
};

}  // namespace inkfront
