#pragma once
// Axis shaping: the dead zone of an analog stick and the smoothing of digital (key) axes.
#include "engine/base/math.h"

namespace ink {

inline constexpr float kStickDeadZone = 0.2f;

// Radial dead zone: a stick resting slightly off centre reads 0, and the rest of the travel is
// rescaled so that output grows from 0 at the zone's edge to 1 at full tilt (no jump at the edge).
Vec2 ApplyDeadZone(Vec2 stick, float deadZone = kStickDeadZone);

// A key-driven axis that eases toward its target instead of jumping: it moves at `sensitivity`
// units per second while keys are held, falls back to 0 at `gravity` when released, and on a
// reversal snaps to 0 first so that turning round is not delayed by unwinding the old direction.
class AxisSmoother {
 public:
  static constexpr float kSensitivity = 3.0f;
  static constexpr float kGravity = 3.0f;

  float Step(float target, float dt);
  float Value() const { return value_; }
  void Reset() { value_ = 0; }

 private:
  float value_ = 0;
};

}  // namespace ink
