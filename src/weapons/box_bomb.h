#pragma once
// BoxBomb: an explosive crate. Every hit plays its hit animation; the hit that breaks it sets a
// fire on the ground under it and blows it up where it stands.
#include <string>

#include "engine/object/fields.h"
#include "weapons/box.h"

namespace ink {
class Animator;
}

namespace inkfront {

class BoxBomb : public Box {
 public:
  static void Describe(ink::TypeBuilder<BoxBomb>& t);

  static constexpr float kFireHeight = 0.9f;  // the fire burns at this height, on the ground
  static inline const std::string kHitState = "Hit";

  ink::Ref<ink::Animator> animation;  // plays kHitState on every hit
  ink::TemplateRef boom;              // the explosion
  ink::TemplateRef fire;              // the fire left burning

  void Start() override;
  void ApplyDamage(DamagerArgs args) override;
};

}  // namespace inkfront
