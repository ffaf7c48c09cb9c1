#pragma once
// Field types for physics values that have a valid range. Reading a value out of range from a scene
// file throws FieldError, which the loader reports with the file, object, component and field.
#include <cmath>
#include <string>

#include "engine/object/fields.h"

namespace ink {

// Zero or more (sizes, radii, drag, friction).
struct NonNegative {
  float value = 0;
};
// More than zero (mass).
struct Positive {
  float value = 1;
};
// A width and height, each zero or more.
struct NonNegativeSize {
  Vec2 value;
};

template <>
struct FieldCodec<NonNegative> {
  static void Read(const Json& v, NonNegative& out, LoadContext& ctx) {
    float f = 0;
    FieldCodec<float>::Read(v, f, ctx);
    if (!std::isfinite(f) || f < 0) throw FieldError("must be zero or more, got " + v.dump());
    out.value = f;
  }
  static Json Write(NonNegative v) { return v.value; }
};

template <>
struct FieldCodec<Positive> {
  static void Read(const Json& v, Positive& out, LoadContext& ctx) {
    float f = 0;
    FieldCodec<float>::Read(v, f, ctx);
    if (!std::isfinite(f) || f <= 0) throw FieldError("must be more than zero, got " + v.dump());
    out.value = f;
  }
  static Json Write(Positive v) { return v.value; }
};

template <>
struct FieldCodec<NonNegativeSize> {
  static void Read(const Json& v, NonNegativeSize& out, LoadContext& ctx) {
    Vec2 s;
    FieldCodec<Vec2>::Read(v, s, ctx);
    if (!std::isfinite(s.x) || !std::isfinite(s.y) || s.x < 0 || s.y < 0)
      throw FieldError("width and height must be zero or more, got " + v.dump());
    out.value = s;
  }
  static Json Write(NonNegativeSize v) { return FieldCodec<Vec2>::Write(v.value); }
};

}  // namespace ink
