#pragma once
// UiRect: where a UI object sits inside its parent's rectangle. Units are reference pixels of the
// canvas (1920×1080 unless the canvas says otherwise), y up, origin at the parent's bottom-left.
//
// The anchors are fractions of the parent's rectangle (0,0 bottom-left, 1,1 top-right). When both
// anchors meet, sizeDelta is the size; when they differ, the rectangle stretches between them and
// sizeDelta is added to that span. The pivot (fractions of the object's own rectangle) is placed at
// the anchors' point plus anchoredPosition; rotation and scale of the object's Transform (z angle,
// x/y scale) turn and scale the rectangle about its pivot. The Transform's position is ignored.
#include <optional>

#include "engine/base/math.h"
#include "engine/object/component.h"
#include "engine/object/registry.h"
#include "engine/render/affine.h"

namespace ink {

// A rectangle on screen in window pixels, y down (top-left origin), like SDL.
struct ScreenRect {
  float x = 0, y = 0, w = 0, h = 0;
  float Right() const { return x + w; }
  float Bottom() const { return y + h; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

// The result of laying out one UiRect for a window size.
struct UiLayout {
  Affine2 localToScreen;  // rectangle space (reference pixels, pivot at 0,0, y up) to window pixels
  Vec2 min, max;          // the rectangle in its own space
  bool valid = false;     // false until a canvas has laid the object out

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  // Window pixel → rectangle space; nothing when the rectangle is scaled to nothing.
  std::optional<Vec2> ToLocal(Vec2 screenPx) const;
  bool Contains(Vec2 screenPx) const;
  // Axis-aligned bounds on screen of the (possibly rotated) rectangle.
  ScreenRect Bounds() const;
};

class UiRect : public Component {
 public:
  static void Describe(TypeBuilder<UiRect>& t) {
    t.Field("anchorMin", &UiRect::anchorMin)
        .Field("anchorMax", &UiRect::anchorMax)
        .Field("pivot", &UiRect::pivot)
        .Field("anchoredPosition", &UiRect::anchoredPosition)
        .Field("sizeDelta", &UiRect::sizeDelta);
  }

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{};   // reference pixels
  Vec2 sizeDelta{100, 100};  // reference pixels

  // Places this rectangle inside a parent laid out as `parent`.
  UiLayout Compute(const UiLayout& parent) const;

  // The last layout the UI system computed (valid after a layout pass).
  const UiLayout& Layout() const { return layout_; }
  ScreenRect ScreenBounds() const { return layout_.Bounds(); }
  void SetLayout(const UiLayout& layout) { layout_ = layout; }

 private:
  UiLayout layout_;
};

}  // namespace ink
