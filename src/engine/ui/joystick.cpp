/*
 * Turns one pointer's position into a stick value. A press stores the pointer id, and press and
 * drag share one step that moves the knob and computes the value; release, cancel and disable
 * share one reset.
 */
#include "engine/ui/joystick.h"

#include <algorithm>

#include "engine/object/game_object.h"

namespace ink {

float Joystick::Radius() const {
  if (radius > 0) return radius;
  const auto* rect = Owner().GetComponent<UiRect>();
  if (!rect || !rect->Layout().valid) return 1;
  const Vec2 size = rect->Layout().Size();
  // The floor of 1 keeps Follow's division finite when the rectangle has no size.
  return std::max(1.0f, std::min(size.x, size.y) * 0.5f);
}

void Joystick::OnUiPress(const PointerEvent& e) {
  if (pointer_ || !IsInteractable()) return;
  pointer_ = e.pointerId;
  Follow(e.position);
}

void Joystick::OnUiDrag(const PointerEvent& e) {
  if (pointer_ == e.pointerId) Follow(e.position);
}

void Joystick::OnUiRelease(const PointerEvent& e) {
  if (pointer_ == e.pointerId) Recentre();
}

void Joystick::Follow(Vec2 screenPx) {
  const auto* rect = Owner().GetComponent<UiRect>();
  if (!rect || !rect->Layout().valid) return;
  auto local = rect->Layout().ToLocal(screenPx);
  if (!local) return;
  const float r = Radius();
  Vec2 offset = *local - rect->Layout().Center();
  if (offset.Length() > r) offset = offset.Normalized() * r;
  if (knob) knob->anchoredPosition = offset;
  const Vec2 raw = offset / r;
  const float m = raw.Length();
  const float dz = std::clamp(deadZone, 0.0f, 0.99f);
  // With a dead zone of 0.1, a raw length of 0.55 reads (0.55 - 0.1) / 0.9 = 0.5.
  value_ = m <= dz ? Vec2{} : raw.Normalized() * ((m - dz) / (1 - dz));
}

void Joystick::Recentre() {
  pointer_.reset();
  value_ = {};
  if (knob) knob->anchoredPosition = {};
}

}  // namespace ink
