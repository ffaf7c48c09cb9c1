#pragma once
// Draws the UI into an SDL_Renderer: shapes and sprites through VectorRenderer (anti-aliased,
// hard-edged fills for partial fills so their triangles leave no seams), text through
// TextRenderer. Text is laid out in the axis-aligned bounds of its rectangle: a rotated text
// field is drawn upright.
#include <SDL.h>

#include <vector>

#include "engine/render/sprite_library.h"
#include "engine/render/vector_renderer.h"
#include "engine/text/text_draw.h"
#include "engine/ui/ui_painter.h"

namespace ink {

class SdlUiPainter final : public UiPainter {
 public:
  // `sprites` and `text` may be null: sprites then draw as nothing, texts as nothing.
  SdlUiPainter(SDL_Renderer* renderer, SpriteLibrary* sprites, TextRenderer* text);

  void FillTriangles(std::span<const Vec2> points, Color color) override;
  void DrawSprite(std::string_view sprite, const UiLayout& layout, Color tint) override;
  void DrawText(const Text& text, const ScreenRect& bounds, float pixelScale, Color color) override;
  void PushClip(const ScreenRect& rect) override;
  void PopClip() override;
  void Flush() override { vector_.Flush(); }
  VectorRenderer* Vector() override { return &vector_; }

 private:
  void ApplyClip();
  SDL_Renderer* renderer_;
  SpriteLibrary* sprites_;
  TextRenderer* text_;
  VectorRenderer vector_;
  std::vector<SDL_Rect> clips_;
};

}  // namespace ink
