#pragma once
// What the UI draws with, in window pixels (y down). The UI system hands every visible graphic to
// a painter in draw order; SdlUiPainter draws through the vector renderer and the text renderer,
// and tests record the calls instead.
#include <span>
#include <string_view>

#include "engine/base/math.h"
#include "engine/render/affine.h"
#include "engine/ui/ui_rect.h"

namespace ink {

class Text;
class VectorRenderer;

class UiPainter {
 public:
  virtual ~UiPainter() = default;
  // Triangles, three points each, of one colour.
  virtual void FillTriangles(std::span<const Vec2> points, Color color) = 0;
  // A named sprite fitted into `layout`'s rectangle, tinted.
  virtual void DrawSprite(std::string_view sprite, const UiLayout& layout, Color tint) = 0;
  // A text field inside `bounds`; `pixelScale` is window pixels per reference pixel.
  virtual void DrawText(const Text& text, const ScreenRect& bounds, float pixelScale, Color color) = 0;
  // Clipping rectangles nest: what is drawn lies inside all that are pushed.
  virtual void PushClip(const ScreenRect& rect) = 0;
  virtual void PopClip() = 0;
  // The end of the UI's frame: hand anything batched to the screen.
  virtual void Flush() {}
  // The vector renderer drawing in window pixels, for graphics that draw meshes of their own;
  // null for painters that only record.
  virtual VectorRenderer* Vector() { return nullptr; }
};

}  // namespace ink
