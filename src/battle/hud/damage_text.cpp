#include "battle/hud/damage_text.h"

#include <string>

#include "battle/hud/world_anchor.h"
#include "engine/base/random.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/text.h"

namespace inkfront {

void DamageText::InitDamageText(ink::Vec3 target, std::int32_t amount) {
  ink::Transform& t = GetTransform();
  t.SetLocalScale({1, 1, 1});
  const float r = ink::Random::Range(0.0f, kMaxJitter);
  t.SetPosition({target.x + r, target.y + r, target.z});
  if (damage) {
    damage->text = "-" + std::to_string(amount);
    damage->color = ink::Color{1, 0, 0, 1};
  }
  // Placed now, so the number never shows a frame at the container's corner.
  if (auto* anchor = Owner().GetComponent<WorldAnchor>()) anchor->Place();
}

}  // namespace inkfront
