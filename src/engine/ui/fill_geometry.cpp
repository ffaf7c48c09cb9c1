#include "engine/ui/fill_geometry.h"

#include <algorithm>
#include <cmath>

namespace ink {

namespace {

// Clockwise angle from straight up, 0..360, of `d` (y up).
float ClockwiseFromTop(Vec2 d) {
  float a = std::atan2(d.x, d.y) * kRadToDeg;
  return a < 0 ? a + 360.0f : a;
}

// Where a ray from the centre at `degrees` clockwise from up leaves the rectangle.
Vec2 EdgePoint(float degrees, Vec2 c, Vec2 half) {
  const float r = degrees * kDegToRad;
  const Vec2 d{std::sin(r), std::cos(r)};
  const float tx = std::fabs(d.x) > 1e-6f ? half.x / std::fabs(d.x) : 1e30f;
  const float ty = std::fabs(d.y) > 1e-6f ? half.y / std::fabs(d.y) : 1e30f;
  return c + d * std::min(tx, ty);
}

}  // namespace

std::vector<Vec2> FillTriangles(FillMethod method, float amount, Vec2 min, Vec2 max) {
  amount = method == FillMethod::None ? 1.0f : mathf::Clamp01(amount);
  std::vector<Vec2> out;
  if (amount <= 0) return out;
  if (method != FillMethod::Radial) {
    const float right = min.x + (max.x - min.x) * amount;
    out = {min, {right, min.y}, {right, max.y}, min, {right, max.y}, {min.x, max.y}};
    return out;
  }
  // Swept in the unit square and stretched onto the rectangle, so a quarter fill always reaches
  // the right edge's middle whatever the rectangle's shape. Stops at the corners keep every
  // triangle on one side of the square.
  const Vec2 c{0.5f, 0.5f}, half{0.5f, 0.5f};
  const float stops[] = {45, 135, 225, 315};
  const float end = amount * 360.0f;
  float from = 0;
  for (float stop : stops) {
    if (from >= end) break;
    const float to = std::min(stop, end);
    if (to > from) out.insert(out.end(), {c, EdgePoint(from, c, half), EdgePoint(to, c, half)});
    from = to;
  }
  if (from < end) out.insert(out.end(), {c, EdgePoint(from, c, half), EdgePoint(end, c, half)});
  for (Vec2& p : out) p = {min.x + (max.x - min.x) * p.x, min.y + (max.y - min.y) * p.y};
  return out;
}

bool IsFilled(FillMethod method, float amount, Vec2 uv) {
  switch (method) {
    case FillMethod::None: return true;
    case FillMethod::Horizontal: return uv.x <= mathf::Clamp01(amount);
    case FillMethod::Radial: {
      const Vec2 d{uv.x - 0.5f, uv.y - 0.5f};
      if (d.LengthSquared() < 1e-12f) return amount > 0;
      return ClockwiseFromTop(d) <= mathf::Clamp01(amount) * 360.0f;
    }
  }
  return false;
}

}  // namespace ink
