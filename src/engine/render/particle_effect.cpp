/*
 * Evaluates keyed curves and gradients: a time at or beyond an end key returns that key's value,
 * and a time between is blended linearly between the two keys around it, found by binary search.
 */
#include "engine/render/particle_effect.h"

#include <algorithm>

namespace ink {
namespace {
// Index of the first key later than t, with t already inside the keys' span.
template <class Key>
std::size_t After(const std::vector<Key>& keys, float t) {
  return static_cast<std::size_t>(std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; }) -
                                  keys.begin());
}
}  // namespace

float Curve::Evaluate(float t) const {
  if (keys.empty()) return 1;
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // The returns above leave t strictly inside the span, so with ordered keys a.time <= t < b.time
  // and the divisor stays above zero.
  const std::size_t i = After(keys, t);
  const CurveKey &a = keys[i - 1], &b = keys[i];
  return mathf::Lerp(a.value, b.value, (t - a.time) / (b.time - a.time));
}

Color Gradient::Evaluate(float t) const {
  if (keys.empty()) return Color::White();
  if (t <= keys.front().time) return keys.front().color;
  if (t >= keys.back().time) return keys.back().color;
  const std::size_t i = After(keys, t);
  const GradientKey &a = keys[i - 1], &b = keys[i];
  return Color::Lerp(a.color, b.color, (t - a.time) / (b.time - a.time));
}

}  // namespace ink
