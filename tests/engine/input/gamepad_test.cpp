// Controllers through SDL itself: a virtual controller is plugged in, used and pulled out.
#include <SDL.h>

#include <cmath>

#include "input_fixture.h"
#include "support/web_skip.h"

namespace ink {
namespace {

class Gamepad : public test::InputTest {
 protected:
  void SetUp() override {
    INK_SKIP_ON_WEB("node has no gamepad API");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) GTEST_SKIP() << "no controller support: " << SDL_GetError();
  }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }
  // The app's event pump, then a frame.
  void PumpFrame() {
    SDL_GameControllerUpdate();
    SDL_Event e;
    while (SDL_PollEvent(&e)) Input::HandleEvent(e);
    Frame();
  }
};

TEST_F(Gamepad, OpenedWhenPluggedInAndClosedWhenPulledOut) {
  int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                         SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(device, 0) << SDL_GetError();
  PumpFrame();
  ASSERT_EQ(input_.GamepadCount(), 1);
  SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
  ASSERT_NE(stick, nullptr) << "the input system opened it";

  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, -32768);  // pushed up
  PumpFrame();
  EXPECT_TRUE(Input::GetButtonDown(GamepadButton::A));
  EXPECT_TRUE(Input::GetActionDown("Jump"));
  // Right and up at full tilt: a round stick's travel ends on the unit circle.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 1.0f / std::sqrt(2.0f), 1e-3f);
  EXPECT_NEAR(Input::GetAxis("Vertical"), 1.0f / std::sqrt(2.0f), 1e-3f) << "y up";

  SDL_JoystickDetachVirtual(device);
  PumpFrame();
  EXPECT_EQ(input_.GamepadCount(), 0);
  EXPECT_TRUE(Input::GetButtonUp(GamepadButton::A)) << "a pulled-out pad lets go of what it held";
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
  PumpFrame();
  EXPECT_FALSE(Input::GetButtonUp(GamepadButton::A));
}

}  // namespace
}  // namespace ink
