#pragma once
// Canvas: the root of a screen UI. Its objects are laid out on a reference resolution (1920×1080
// by default, in reference pixels) and the whole canvas is scaled to the window:
//   scale = 2^lerp(log2(windowW / refW), log2(windowH / refH), matchWidthOrHeight)
// so 0 matches the width, 1 the height and the default 0.5 sits between them (a wide phone keeps
// the layout's height nearly, a tall tablet its width). With screenMatchMode Expand the scale is
//   scale = min(windowW / refW, windowH / refH)
// instead: the whole reference rectangle always fits, so a layout that holds together at 1920×1080
// holds at every shape (18:9 phones, 4:3 tablets), the extra room going between the edges.
// The canvas rectangle itself is the whole window, window / scale reference pixels large, so
// anchors to its corners stay at the corners.
//
// Canvases draw in ascending sortOrder (equal orders: in hierarchy order) above the world; inside
// one canvas later siblings draw on top of earlier ones. A canvas nested under another is its own
// root and is laid out against the whole window.
#include "engine/base/enum_traits.h"
#include "engine/base/math.h"
#include "engine/object/component.h"
#include "engine/object/registry.h"
#include "engine/ui/ui_node.h"
#include "engine/ui/ui_rect.h"

namespace ink {

enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

template <>
struct EnumTraits<ScreenMatchMode> {
  static constexpr std::array<std::pair<ScreenMatchMode, std::string_view>, 2> values{{
      {ScreenMatchMode::MatchWidthOrHeight, "MatchWidthOrHeight"},
      {ScreenMatchMode::Expand, "Expand"},
  }};
};

class Canvas : public Component {
 public:
  static void Describe(TypeBuilder<Canvas>& t) {
    t.Field("sortOrder", &Canvas::sortOrder)
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("screenMatchMode", &Canvas::screenMatchMode)
        .Field("notchInset", &Canvas::notchInset)
        .Field("notchAspect", &Canvas::notchAspect);
  }

  int sortOrder = 0;
  Vec2 referenceResolution{1920, 1080};
  float matchWidthOrHeight = 0.5f;
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  // Tall phones held sideways have a notch or a rounded corner at one short side, and which one
  // depends on how the phone is turned: on a screen at least `notchAspect` times as wide as high,
  // the canvas's panels and controls keep `notchInset` reference pixels from both sides. Layers
  // stretched across the width (a shade, the damage vignette) still reach the edges, and so do the
  // stretched layers inside them; only what is anchored to a point moves in.
  float notchInset = 0;
  float notchAspect = 2.0f;

  // Window pixels per reference pixel for a window of `screenPx` pixels.
  float ScaleFactor(Vec2 screenPx) const;
  // The canvas's own rectangle for that window: the whole window.
  UiLayout RootLayout(Vec2 screenPx) const;
  // Reference pixels its panels and controls keep from each side on that screen (0 on most).
  float NotchInset(Vec2 screenPx) const;
  // The inset `object` (a UiRect of this canvas) is laid out with: NotchInset when it is anchored to
  // a point and everything between it and the canvas stretches across the width, else 0.
  float InsetOf(const GameObject& object, Vec2 screenPx) const;
  // Lays out every UiRect of this canvas (stopping at nested canvases) for that window.
  void LayOut(Vec2 screenPx);
  // The objects of the last layout pass in draw order; the canvas itself is the first.
  const UiNodes& Nodes() const { return nodes_; }

  // Pointer input for the UI, in window pixels; forwarded to the world's UiSystem, which routes it
  // across all canvases. True when the UI (or the fallback hook) took the press.
  bool PointerDown(Vec2 screenPx, int pointerId = 0);
  void PointerMove(Vec2 screenPx, int pointerId = 0);
  void PointerUp(Vec2 screenPx, int pointerId = 0);

 private:
  UiNodes nodes_;
};

}  // namespace ink
