#pragma once
// Input: what the game calls. Static functions read the current world's InputSystem (zero / false
// when it has none). Injection builds the same SDL events a device would send and feeds them
// through HandleEvent, so tests and the bot play through exactly the path a person does; like real
// input it takes effect at the next frame's start.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/input/key.h"
#include "engine/input/touch_tracker.h"

union SDL_Event;

namespace ink {

class World;
class InputSystem;
class InputMap;

class Input {
 public:
  // Adds the input system to `world` (once) with the bindings of assets/Input/bindings.json.
  static InputSystem& Install(World& world);
  static InputSystem* System();

  static void HandleEvent(const SDL_Event& e);

  static bool GetKey(Key k);
  static bool GetKeyDown(Key k);
  static bool GetKeyUp(Key k);

  static float GetAxis(std::string_view name);
  static float GetAxisRaw(std::string_view name);

  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vec2 MousePosition();

  static const std::vector<Touch>& Touches();
  static InputDevice LastDevice();
  // Whether the platform reports a touch screen.
  static bool HasTouchScreen();

  static bool GetButton(GamepadButton b);
  static bool GetButtonDown(GamepadButton b);
  static bool GetButtonUp(GamepadButton b);
  static Vec2 GetStick(GamepadStick s);
  static float GetGamepadAxis(GamepadAxis a);

  static bool PrimaryPointerPressed();
  static bool PrimaryPointerHeld();
  static bool PrimaryPointerReleased();
  static Vec2 PrimaryPointerPosition();

  static bool GetAction(std::string_view name);
  static bool GetActionDown(std::string_view name);
  static bool GetActionUp(std::string_view name);

  // Injection. Positions are window pixels; pads are told apart by an instance number of the
  // caller's choosing.
  static void InjectKey(Key k, bool down);
  static void InjectPointerMove(Vec2 position);
  static void InjectPointerButton(int button, bool down, Vec2 position);
  static void InjectTouchBegin(std::int64_t id, Vec2 position);
  static void InjectTouchMove(std::int64_t id, Vec2 position);
  static void InjectTouchEnd(std::int64_t id, Vec2 position);
  static void InjectGamepadButton(GamepadButton b, bool down, int pad = 0);
  // Sticks take -1..1 with y up, triggers 0..1.
  static void InjectGamepadAxis(GamepadAxis a, float value, int pad = 0);
  // Presses or lets go of the first control bound to an action, as a player would; false when the
  // action is unknown or bound to nothing.
  static bool InjectAction(std::string_view name, bool down);
};

}  // namespace ink
