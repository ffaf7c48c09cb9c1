#pragma once
// An orthographic side-view camera. World: y up, the ground at y = 0, a soldier about 2 units tall.
// Screen: pixels, y down, (0, 0) the top-left corner of the render target; the viewport is the
// rectangle of the target the camera draws into.
#include "engine/base/math.h"
#include "engine/render/affine.h"

namespace ink {

struct Viewport {
  int x = 0, y = 0, width = 1, height = 1;  // pixels
};

class Camera2D {
 public:
  Camera2D() = default;
  // halfHeight: world units from the centre to the top edge of the view (clamped to > 0).
  Camera2D(Vec2 centre, float halfHeight, Viewport viewport);
  Camera2D(Vec2 centre, float halfHeight, int viewportWidth, int viewportHeight)
      : Camera2D(centre, halfHeight, Viewport{0, 0, viewportWidth, viewportHeight}) {}

  Vec2 Centre() const { return centre_; }
  void SetCentre(Vec2 centre) { centre_ = centre; }
  float HalfHeight() const { return halfHeight_; }
  void SetHalfHeight(float halfHeight);
  // The half width follows from the viewport's aspect ratio.
  float HalfWidth() const;
  const Viewport& GetViewport() const { return viewport_; }
  void SetViewport(Viewport viewport);

  // Pixels per world unit (the same along x and y).
  float PixelsPerUnit() const;
  Vec2 WorldToScreen(Vec2 world) const;
  Vec2 ScreenToWorld(Vec2 screen) const;
  // The same mapping as a transform; its determinant is negative (y flips).
  Affine2 WorldToScreenTransform() const;
  // The world rectangle the viewport shows.
  Vec2 VisibleMin() const { return centre_ - Vec2{HalfWidth(), halfHeight_}; }
  Vec2 VisibleMax() const { return centre_ + Vec2{HalfWidth(), halfHeight_}; }

 private:
  Vec2 centre_{0, 0};
  float halfHeight_ = 5;
  Viewport viewport_{0, 0, 1920, 1080};
};

}  // namespace ink
