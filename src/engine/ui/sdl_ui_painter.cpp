/*
 * Translates the UI's drawing calls into batched vector shapes and direct SDL text. Because the
 * two take different routes to the renderer, the batch is flushed before text is drawn and before
 * the clip changes, which keeps the paint order. Clips form a stack whose entries are already cut
 * to the one below, so popping only has to reapply the new top.
 */
#include "engine/ui/sdl_ui_painter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/text.h"

namespace ink {

SdlUiPainter::SdlUiPainter(SDL_Renderer* renderer, SpriteLibrary* sprites, TextRenderer* text)
    : renderer_(renderer), sprites_(sprites), text_(text), vector_(renderer) {
  vector_.SetView(Affine2::Identity());
}

void SdlUiPainter::FillTriangles(std::span<const Vec2> points, Color color) {
  if (points.size() == 6) {  // a whole rectangle: one convex shape, soft edges
    // Expects two triangles in the order a, b, c, a, c, d: points 3 and 4 repeat corners, so point
    // 5 is the fourth.
    const Vec2 quad[4] = {points[0], points[1], points[2], points[5]};
    vector_.FillConvex(quad, color);
    return;
  }
  vector_.SetFeather(0);
  for (std::size_t i = 0; i + 2 < points.size(); i += 3) vector_.FillConvex(points.subspan(i, 3), color);
  vector_.SetFeather(1);
}

void SdlUiPainter::DrawSprite(std::string_view sprite, const UiLayout& layout, Color tint) {
  if (!sprites_) return;
  const auto mesh = sprites_->Get(sprite);
  if (!mesh) return;
  const Vec2 from = mesh->boundsMax - mesh->boundsMin, to = layout.Size();
  if (from.x <= 0 || from.y <= 0) return;
  // Stretch the sprite's bounds onto the rectangle.
  const Vec2 s{to.x / from.x, to.y / from.y};
  // Applies right to left: bounds from 10 to 30 on a 100 wide layout give a scale of 5, so x = 20
  // becomes 10, then 50, then layout.min.x + 50.
  const Affine2 fit = Affine2::Translation(layout.min) * Affine2::Scale(s) * Affine2::Translation(-mesh->boundsMin);
  vector_.DrawSprite(*mesh, layout.localToScreen * fit, tint);
}

void SdlUiPainter::DrawText(const Text& text, const ScreenRect& bounds, float pixelScale, Color color) {
  if (!text_ || text.text.empty()) return;
  vector_.Flush();  // text goes straight to SDL: keep the order of what was batched before it
  TextStyle style;
  style.language = text.FontLanguage();
  style.kind = text.rich ? FontKind::Rich : FontKind::Plain;
  style.pixelSize = text.fontSize;
  style.scale = pixelScale;
  style.color = color;
  style.wrap = text.wrap;
  // Relies on TextAlignment running row by row: MiddleRight is 5, giving column 2 and row 1.
  const int a = static_cast<int>(text.DisplayAlignment());
  style.horizontal = static_cast<HorizontalAlign>(a % 3);
  style.vertical = static_cast<VerticalAlign>(a / 3);
  if (text.shrinkToFit && !text.wrap && bounds.w > 0) {
    // For size 32 at scale 1, a width of 150 in bounds of 100 gives floor(21.33) = 21, so the
    // scale becomes 21 / 32.
    const float width = text_->Measure(text.text, style).x;
    // Whole pixel sizes, rounded down: the font is rasterised at a whole size.
    if (width > bounds.w && style.pixelSize > 0)
      style.scale = std::max(1.0f, std::floor(style.pixelSize * style.scale * bounds.w / width)) / style.pixelSize;
  }
  const SDL_FRect rect{bounds.x, bounds.y, bounds.w, bounds.h};
  text_->Draw(renderer_, text.text, rect, style);
}

void SdlUiPainter::ApplyClip() {
  vector_.Flush();
  if (clips_.empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  SDL_RenderSetClipRect(renderer_, &clips_.back());
}

void SdlUiPainter::PushClip(const ScreenRect& r) {
  SDL_Rect rect{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
                static_cast<int>(std::ceil(r.w)), static_cast<int>(std::ceil(r.h))};
  if (!clips_.empty()) {
    SDL_Rect both;
    // With no overlap an empty clip is still pushed, so each PopClip keeps its matching entry.
    if (!SDL_IntersectRect(&rect, &clips_.back(), &both)) both = {rect.x, rect.y, 0, 0};
    rect = both;
  }
  clips_.push_back(rect);
  ApplyClip();
}

void SdlUiPainter::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
  ApplyClip();
}

}  // namespace ink
