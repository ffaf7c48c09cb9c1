/*
 * Turns text names into key, mouse button and gamepad values, and keys and gamepad buttons back
 * into text. Keys go through SDL's own name functions, while mouse and gamepad names come from
 * small tables searched without regard to case. An unknown name gives an empty optional rather
 * than an error. The asserts hold the engine's enums to SDL's numbers, because keys are converted
 * by a plain cast.
 */
#include "engine/input/key.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace ink {

// Enumerators without a value count up from the one before, so checking the far end of a run
// covers its length: Z is 'a' + 25 = 122, which is SDLK_z.
static_assert(static_cast<SDL_Keycode>(Key::Space) == SDLK_SPACE);
static_assert(static_cast<SDL_Keycode>(Key::Escape) == SDLK_ESCAPE);
static_assert(static_cast<SDL_Keycode>(Key::Z) == SDLK_z);
static_assert(static_cast<SDL_Keycode>(Key::Num9) == SDLK_9);
static_assert(static_cast<SDL_Keycode>(Key::F12) == SDLK_F12);
static_assert(static_cast<SDL_Keycode>(Key::Up) == SDLK_UP);
static_assert(static_cast<SDL_Keycode>(Key::Left) == SDLK_LEFT);
static_assert(static_cast<SDL_Keycode>(Key::LeftShift) == SDLK_LSHIFT);
static_assert(static_cast<SDL_Keycode>(Key::RightAlt) == SDLK_RALT);
static_assert(static_cast<int>(GamepadButton::DpadRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
static_assert(static_cast<int>(GamepadButton::LeftShoulder) == SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
// The triggers have no SDL button number, so theirs must lie past SDL's range or they could share
// a value with a real button.
static_assert(static_cast<int>(GamepadButton::LeftTrigger) >= SDL_CONTROLLER_BUTTON_MAX);
static_assert(static_cast<int>(GamepadAxis::RightTrigger) == SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
static_assert(kGamepadAxisCount == SDL_CONTROLLER_AXIS_MAX);

namespace {

bool SameName(std::string_view a, std::string_view b) {
  // The four-iterator form also compares lengths, so "Left" does not match "LeftX".
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

template <class T, std::size_t N>
std::optional<T> Lookup(const std::array<std::pair<std::string_view, T>, N>& table, std::string_view name) {
  for (const auto& [n, v] : table)
    if (SameName(n, name)) return v;
  return std::nullopt;
}

constexpr std::array<std::pair<std::string_view, GamepadButton>, 17> kButtons{{
    {"A", GamepadButton::A},
    {"B", GamepadButton::B},
    {"X", GamepadButton::X},
    {"Y", GamepadButton::Y},
    {"Back", GamepadButton::Back},
    {"Guide", GamepadButton::Guide},
    {"Start", GamepadButton::Start},
    {"LeftStick", GamepadButton::LeftStick},
    {"RightStick", GamepadButton::RightStick},
    {"LeftShoulder", GamepadButton::LeftShoulder},
    {"RightShoulder", GamepadButton::RightShoulder},
    {"DpadUp", GamepadButton::DpadUp},
    {"DpadDown", GamepadButton::DpadDown},
    {"DpadLeft", GamepadButton::DpadLeft},
    {"DpadRight", GamepadButton::DpadRight},
    {"LeftTrigger", GamepadButton::LeftTrigger},
    {"RightTrigger", GamepadButton::RightTrigger},
}};

// The two trigger names stand in kButtons as well; the function called decides whether a name
// means the button or the axis.
constexpr std::array<std::pair<std::string_view, GamepadAxis>, 6> kAxes{{
    {"LeftX", GamepadAxis::LeftX},
    {"LeftY", GamepadAxis::LeftY},
    {"RightX", GamepadAxis::RightX},
    {"RightY", GamepadAxis::RightY},
    {"LeftTrigger", GamepadAxis::LeftTrigger},
    {"RightTrigger", GamepadAxis::RightTrigger},
}};

constexpr std::array<std::pair<std::string_view, int>, 5> kMouse{{
    {"Left", kMouseLeft}, {"Right", kMouseRight}, {"Middle", kMouseMiddle}, {"X1", 3}, {"X2", 4},
}};

}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
  if (name.empty()) return std::nullopt;
  // SDL's name table is static data: this works before (and without) SDL_Init.
  SDL_Keycode code = SDL_GetKeyFromName(std::string(name).c_str());
  if (code == SDLK_UNKNOWN) return std::nullopt;
  // Holds for keycodes without an enumerator too, because Key has a fixed 32-bit underlying type.
  return static_cast<Key>(code);
}

std::string KeyName(Key key) { return SDL_GetKeyName(static_cast<SDL_Keycode>(key)); }

std::optional<int> MouseButtonFromName(std::string_view name) { return Lookup(kMouse, name); }

std::optional<GamepadButton> GamepadButtonFromName(std::string_view name) { return Lookup(kButtons, name); }

std::string_view GamepadButtonName(GamepadButton button) {
  // A value outside the table gives an empty view. The names are string literals, so the view
  // stays valid after the return.
  for (const auto& [n, v] : kButtons)
    if (v == button) return n;
  return {};
}

std::optional<GamepadAxis> GamepadAxisFromName(std::string_view name) { return Lookup(kAxes, name); }

}  // namespace ink
