#pragma once
// EnterExitPoint: where a door was passed, as the door's listeners are told. Both points lie on
// the ground (height 0), because the floors of a house stand side by side at ground level.
#include "engine/base/math.h"

namespace inkfront {

struct EnterExitPoint {
  ink::Vec3 Enter{0, 0, 0};  // (x of the door, 0, 0)
  ink::Vec3 Exit{0, 0, 0};   // (x of the door's exit point, 0, 0): where the creatures come out
};

}  // namespace inkfront
