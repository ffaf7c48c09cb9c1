#pragma once
// The part of a rectangle an Image shows when it is filled partially.
//   Horizontal: from the left edge, `amount` of the width.
//   Radial:     a sweep about the centre starting straight up and turning clockwise (as seen on
//               screen), `amount` × 360 degrees.
// Geometry is in the rectangle's own space (y up), as UiLayout gives it.
#include <vector>

#include "engine/base/enum_traits.h"
#include "engine/base/math.h"

namespace ink {

enum class FillMethod { None, Horizontal, Radial };

template <>
struct EnumTraits<FillMethod> {
  static constexpr std::array<std::pair<FillMethod, std::string_view>, 3> values{
      {{FillMethod::None, "None"}, {FillMethod::Horizontal, "Horizontal"}, {FillMethod::Radial, "Radial"}}};
};

// Triangles (three points each) covering the filled part; empty when nothing is filled.
std::vector<Vec2> FillTriangles(FillMethod method, float amount, Vec2 min, Vec2 max);

// Whether the point at fractions `uv` of the rectangle (0,0 bottom-left, 1,1 top-right) is filled.
bool IsFilled(FillMethod method, float amount, Vec2 uv);

}  // namespace ink
