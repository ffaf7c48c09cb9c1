#pragma once
// Names for the keys, mouse buttons and gamepad controls the game reads. Key values are SDL
// keycodes, so any key SDL knows can be bound by name even where this list has no entry.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ink {

namespace detail {
// SDL marks keys without a character by their scancode with this bit.
inline constexpr std::int32_t kScancodeKey = 1 << 30;
}  // namespace detail

enum class Key : std::int32_t {
  Unknown = 0,
  Backspace = '\b', Tab = '\t', Return = '\r', Escape = 27, Space = ' ', Delete = 127,
  Num0 = '0', Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
  A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  F1 = detail::kScancodeKey | 58, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Right = detail::kScancodeKey | 79, Left, Down, Up,
  KeypadEnter = detail::kScancodeKey | 88,
  LeftCtrl = detail::kScancodeKey | 224, LeftShift, LeftAlt, LeftGui, RightCtrl, RightShift, RightAlt,
};

// Mouse buttons as the game numbers them: left, right, middle, then the side buttons.
inline constexpr int kMouseLeft = 0;
inline constexpr int kMouseRight = 1;
inline constexpr int kMouseMiddle = 2;
inline constexpr int kMouseButtonCount = 5;

// The first fifteen match SDL's controller buttons; the triggers are axes in SDL and count as
// buttons here once pulled past half way, so they can be bound like any other button.
// The kind of device a player last acted with (a press, a touch, a pushed stick; never a mere
// mouse movement), so screens can show the controls that kind of player uses.
enum class InputDevice { None, KeyboardMouse, Touch, Gamepad };

enum class GamepadButton : int {
  A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
  DpadUp, DpadDown, DpadLeft, DpadRight,
  LeftTrigger = 32, RightTrigger,
};

// Matches SDL's controller axes. Stick values are -1..1 with y up (SDL reports y down; the input
// layer flips it so sticks agree with the world and with the W/up keys), triggers 0..1.
enum class GamepadAxis : int { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };
inline constexpr int kGamepadAxisCount = 6;

enum class GamepadStick { Left, Right };

// SDL's key names ("Space", "Left Shift", "A"); case does not matter. Empty for an unknown name.
std::optional<Key> KeyFromName(std::string_view name);
std::string KeyName(Key key);
// "Left", "Right", "Middle", "X1", "X2".
std::optional<int> MouseButtonFromName(std::string_view name);
// "A", "LeftShoulder", "LeftTrigger", "Start"...
std::optional<GamepadButton> GamepadButtonFromName(std::string_view name);
std::string_view GamepadButtonName(GamepadButton button);
// "LeftX", "LeftY", "RightX", "RightY", "LeftTrigger", "RightTrigger".
std::optional<GamepadAxis> GamepadAxisFromName(std::string_view name);

}  // namespace ink
