/*
 * Builds, combines, applies and inverts 2D affine transforms held as six floats. In a product the
 * right-hand matrix acts first, so parent * child takes a point from the child's space to the
 * parent's.
 */
#pragma once
// A 2D affine transform: | a c tx |
//                        | b d ty |   (column vectors: p' = M p)
#include <cmath>

#include "engine/base/math.h"

namespace ink {

struct Matrix2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Matrix2D Identity() { return {}; }
  // Translate * Rotate(degrees) * Scale.
  static Matrix2D TRS(Vec2 t, float degrees, Vec2 s) {
    float r = degrees * kDegToRad, cs = std::cos(r), sn = std::sin(r);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
  }
  Matrix2D operator*(const Matrix2D& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b, a * m.c + c * m.d, b * m.c + d * m.d,
            a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
  }
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Leaves out the translation, as suits directions and offsets.
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  float Determinant() const { return a * d - b * c; }
  Matrix2D Inverse() const {
    float det = Determinant();
    // A transform that flattens the plane, such as one with a zero scale, has no inverse; the
    // identity is returned instead.
    if (std::fabs(det) < 1e-12f) return {};
    float id = 1.0f / det;
    Matrix2D r{d * id, -b * id, -c * id, a * id, 0, 0};
    // Undoing p' = L p + t gives p = R p' - R t, with R the inverse of L, so the offset needs the
    // new linear part first.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
  }
};

}  // namespace ink
