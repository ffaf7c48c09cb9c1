#pragma once
// A 2D affine transform, 2x3, acting on column vectors:
//   | a c tx |   x' = a x + c y + tx
//   | b d ty |   y' = b x + d y + ty
// Angles are degrees, counter-clockwise in a y-up frame. (A * B) applies B first, then A.
#include <cmath>
#include <optional>

#include "engine/base/math.h"

namespace ink {

struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr Affine2 Identity() { return {}; }
  static constexpr Affine2 Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static constexpr Affine2 Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  static constexpr Affine2 Scale(float s) { return {s, 0, 0, s, 0, 0}; }
  static Affine2 Rotation(float degrees) {
    const float r = degrees * kDegToRad, cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }
  // Translation * Rotation * Scale: scale first, then rotate, then move.
  static Affine2 TRS(Vec2 t, float degrees, Vec2 s) {
    const float r = degrees * kDegToRad, cs = std::cos(r), sn = std::sin(r);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
  }

  constexpr Affine2 operator*(const Affine2& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b, a * m.c + c * m.d, b * m.c + d * m.d,
            a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
  }
  constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Directions and offsets: the linear part only.
  constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  constexpr Vec2 Origin() const { return {tx, ty}; }
  constexpr float Determinant() const { return a * d - b * c; }
  // Nothing when the transform squashes the plane to a line or a point.
  std::optional<Affine2> Inverse() const {
    const float det = Determinant();
    if (!(std::fabs(det) > 1e-20f)) return std::nullopt;
    const float id = 1.0f / det;
    Affine2 r{d * id, -b * id, -c * id, a * id, 0, 0};
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
  }
  constexpr bool operator==(const Affine2&) const = default;
};

}  // namespace ink
