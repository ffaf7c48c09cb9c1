#pragma once
// Graphic: the base of what a UI object shows (Image, Text). Its colour is straight-alpha 0..1;
// what is drawn is that colour with alpha multiplied by the CanvasGroups above it, and dimmed
// (alpha × 0.5) when a Button or Toggle on the same object is not interactable, or darkened
// (rgb × 0.8) while it is held down. raycastTarget decides whether presses may land on it.
#include "engine/base/math.h"
#include "engine/object/component.h"

namespace ink {

class UiPainter;
struct UiLayout;

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  // The colour to draw with, `groupAlpha` being the product of the CanvasGroups above.
  Color DrawColor(float groupAlpha) const;

  // Graphics other than Image and Text draw themselves here, inside their laid-out rectangle.
  virtual void Paint(UiPainter& /*painter*/, const UiLayout& /*layout*/, Color /*color*/) const {}
};

}  // namespace ink
