/*
 * Shapes raw input: the dead zone rescales a stick by its length and keeps its direction, while
 * the smoother moves a stored value toward a target.
 */
#include "engine/input/axis.h"

namespace ink {

Vec2 ApplyDeadZone(Vec2 stick, float deadZone) {
  float length = stick.Length();
  if (length <= deadZone) return {};
  // With a zone of 0.2, length 0.6 gives 0.5; a corner at (1, 1), length 1.41, is capped at 1.
  float scaled = std::min(1.0f, (length - deadZone) / (1.0f - deadZone));
  return stick * (scaled / length);
}

float AxisSmoother::Step(float target, float dt) {
  if (target != 0 && value_ != 0 && (target > 0) != (value_ > 0)) value_ = 0;
  float rate = target == 0 ? kGravity : kSensitivity;
  value_ = mathf::MoveTowards(value_, target, rate * dt);
  return value_;
}

}  // namespace ink
