/*
 * Puts a damage number at a hit point and lifts it clear of its neighbours. InitDamageText has to
 * run before StackAboveSiblings, which compares the position it sets. Both finish by placing the
 * WorldAnchor, so the change shows without waiting for its late update.
 */
#include "battle/hud/damage_text.h"

#include <algorithm>
#include <cmath>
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

void DamageText::StackAboveSiblings() {
  auto* anchor = Owner().GetComponent<WorldAnchor>();
  ink::GameObject* parent = Owner().Parent();
  if (!anchor || !parent) return;
  const ink::Vec3 here = GetTransform().Position();
  float lowestFree = anchor->offset.y;
  for (int c = 0; c < parent->ChildCount(); ++c) {
    ink::GameObject* other = parent->GetChild(c);
    // A number already being destroyed no longer holds a row.
    if (!other || other == &Owner() || other->IsDestroying()) continue;
    const auto* otherAnchor = other->GetComponent<WorldAnchor>();
    if (!otherAnchor || !other->GetComponent<DamageText>()) continue;
    const ink::Vec3 there = other->GetTransform().Position();
    // Each axis is tested alone, so the neighbourhood is a square around the number, not a circle.
    if (std::abs(there.x - here.x) > kNearBy || std::abs(there.y - here.y) > kNearBy) continue;
    // From an own offset of 0, neighbours at 0 and 40 give 40, then 80.
    lowestFree = std::max(lowestFree, otherAnchor->offset.y + kRowPixels);
  }
  anchor->offset.y = lowestFree;
  anchor->Place();
}

}  // namespace inkfront
