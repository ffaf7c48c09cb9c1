/*
 * Maps world positions to viewport pixels and back, from a centre, a half height and a viewport.
 * The constructor goes through both clamping setters, so the half height and the viewport height
 * are above zero wherever they divide. Nothing derived is stored, so a setter takes effect at the
 * next call.
 */
#include "engine/render/camera2d.h"

#include <algorithm>

namespace ink {
namespace {
constexpr float kMinHalfHeight = 1e-4f;
}

Camera2D::Camera2D(Vec2 centre, float halfHeight, Viewport viewport) : centre_(centre) {
  SetHalfHeight(halfHeight);
  SetViewport(viewport);
}

void Camera2D::SetHalfHeight(float halfHeight) {
  // A zero or negative height would divide by zero; NaN fails the comparison and is replaced too.
  halfHeight_ = halfHeight > kMinHalfHeight ? halfHeight : kMinHalfHeight;
}

void Camera2D::SetViewport(Viewport viewport) {
  viewport.width = std::max(viewport.width, 1);
  viewport.height = std::max(viewport.height, 1);
  viewport_ = viewport;
}

float Camera2D::HalfWidth() const {
  return halfHeight_ * static_cast<float>(viewport_.width) / static_cast<float>(viewport_.height);
}

float Camera2D::PixelsPerUnit() const { return static_cast<float>(viewport_.height) / (2.0f * halfHeight_); }

Affine2 Camera2D::WorldToScreenTransform() const {
  const float ppu = PixelsPerUnit();
  const float cx = static_cast<float>(viewport_.x) + static_cast<float>(viewport_.width) * 0.5f;
  const float cy = static_cast<float>(viewport_.y) + static_cast<float>(viewport_.height) * 0.5f;
  // With half height 5 and a 1920x1080 viewport at (0, 0), ppu is 108; for a centre of (0, 0),
  // world (1, 1) lands at x = 960 + 108 = 1068 and y = 540 - 108 = 432.
  return {ppu, 0, 0, -ppu, cx - centre_.x * ppu, cy + centre_.y * ppu};
}

Vec2 Camera2D::WorldToScreen(Vec2 world) const { return WorldToScreenTransform().Apply(world); }

Vec2 Camera2D::ScreenToWorld(Vec2 screen) const {
  const float ppu = PixelsPerUnit();
  const float cx = static_cast<float>(viewport_.x) + static_cast<float>(viewport_.width) * 0.5f;
  const float cy = static_cast<float>(viewport_.y) + static_cast<float>(viewport_.height) * 0.5f;
  // The inverse of WorldToScreenTransform written out, so the two must change together.
  return {centre_.x + (screen.x - cx) / ppu, centre_.y - (screen.y - cy) / ppu};
}

}  // namespace ink
