#pragma once
// WorldAnchor: keeps a screen widget over a point of the battle. The object's transform holds the
// world position (what the bars and damage numbers are moved to); every frame the widget's UiRect
// is placed where the main camera shows that point. The rectangle must be anchored at the
// bottom-left corner of a parent that covers the whole canvas (less the canvas's notch inset,
// which is allowed for).
#include <optional>

#include "engine/base/math.h"
#include "engine/object/ref.h"
#include "engine/object/registry.h"

namespace ink {
class Canvas;
class World;
class GameObject;
class UiRect;
}  // namespace ink

namespace inkfront {

class WorldAnchor : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<WorldAnchor>& t) {
    t.Field("offset", &WorldAnchor::offset).Field("drift", &WorldAnchor::drift);
  }
  ink::Vec2 offset{};  // reference pixels added to the projected point
  ink::Vec2 drift{};   // reference pixels per second the offset moves by (a rising number)

  void Place();
  // For an object whose mover places it right after moving it (a pooled bar): its own late update
  // then leaves it where the mover put it, and it is placed only when Place is called.
  void PlaceOnlyWhenAsked() { placesItself_ = false; }
  void LateUpdate() override;

 private:
  // Its rectangle and the canvas above it, looked up again only when it moves to another parent:
  // dozens of bars and numbers are placed every frame.
  ink::Ref<ink::UiRect> rect_;
  ink::Ref<ink::Canvas> canvas_;
  const ink::GameObject* parent_ = nullptr;
  bool looked_ = false;
  bool placesItself_ = true;
};

// Where `world` appears on the canvas above `ui`, in that canvas's reference pixels from its
// bottom-left corner; nothing when `ui` is under no canvas.
std::optional<ink::Vec2> WorldToCanvas(const ink::GameObject& ui, ink::Vec3 world);
// The same on a known canvas of `w`.
ink::Vec2 WorldToCanvas(const ink::Canvas& canvas, ink::World& w, ink::Vec3 world);

}  // namespace inkfront
