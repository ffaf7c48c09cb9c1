#pragma once
// Joystick: an on-screen stick. A press inside its rectangle grabs it (one pointer at a time, so
// other fingers stay free for buttons); the knob follows that pointer up to `radius` reference
// pixels from the centre and returns there on release. Horizontal()/Vertical() are the knob's
// offset over the radius, -1..1 (right and up positive): inside the dead zone (a fraction of the
// radius) both read 0, and beyond it the magnitude is rescaled so it still rises smoothly from 0.
#include <optional>

#include "engine/object/registry.h"
#include "engine/ui/ui_behaviour.h"
#include "engine/ui/ui_rect.h"

namespace ink {

class Joystick : public UiBehaviour {
 public:
  static void Describe(TypeBuilder<Joystick>& t) {
    t.Field("knob", &Joystick::knob).Field("radius", &Joystick::radius).Field("deadZone", &Joystick::deadZone);
  }

  Ref<UiRect> knob;     // moved by its anchoredPosition; anchor it at the joystick's centre
  float radius = 0;     // reference pixels; 0: half the rectangle's smaller side
  float deadZone = 0.1f;

  float Horizontal() const { return value_.x; }
  float Vertical() const { return value_.y; }
  Vec2 Value() const { return value_; }
  bool Held() const { return pointer_.has_value(); }

  bool Drags() const override { return true; }
  void OnUiPress(const PointerEvent& e) override;
  void OnUiDrag(const PointerEvent& e) override;
  void OnUiRelease(const PointerEvent& e) override;
  void OnUiCancel(const PointerEvent& e) override { OnUiRelease(e); }
  void OnDisable() override { Recentre(); }

 private:
  void Follow(Vec2 screenPx);
  void Recentre();
  float Radius() const;

  std::optional<int> pointer_;
  Vec2 value_;
};

}  // namespace ink
