#pragma once
// A world with the input system installed; Frame() runs one frame of real time.
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/object/world.h"

namespace ink::test {

class InputTest : public ::testing::Test {
 protected:
  InputTest() { Log::Clear(); }
  void Frame(float realSeconds = 1.0f / 60.0f) { world_.Tick(realSeconds); }

  World world_;
  InputSystem& input_ = Input::Install(world_);
};

}  // namespace ink::test
