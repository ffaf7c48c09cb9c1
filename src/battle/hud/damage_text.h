#pragma once
// DamageText: a floating number over a hit enemy. The template moves, fades and removes it (an
// EffectDeletter); the code only places it and writes the number.
#include <cstdint>

#include "engine/base/math.h"
#include "engine/object/registry.h"
#include "engine/ui/text.h"

namespace inkfront {

class DamageText : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<DamageText>& t) { t.Field("damage", &DamageText::damage); }
  static constexpr float kMaxJitter = 0.1f;  // world units along the diagonal, so numbers do not stack

  ink::Ref<ink::Text> damage;

  // Unit scale, at `target` moved by one random r in [0, kMaxJitter] on both axes, "-N" in red.
  void InitDamageText(ink::Vec3 target, std::int32_t amount);

  // Numbers of bunched creatures would print over one another: a number placed within kNearBy
  // world units of live numbers among its siblings rises a row (kRowPixels) above the highest.
  static constexpr float kNearBy = 1.0f;
  static constexpr float kRowPixels = 40.0f;
  void StackAboveSiblings();
};

}  // namespace inkfront
