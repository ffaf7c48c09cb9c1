// Injected input: the SDL events a keyboard, mouse, touch screen or controller would send.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/input/input_system.h"

namespace ink {
namespace {

// The reverse of GameMouseButton in input_system.cpp. SDL counts buttons from 1, so 0 matches
// none: HandleEvent still takes the position from such an event but presses nothing.
Uint8 SdlMouseButton(int button) {
  switch (button) {
    case kMouseLeft: return SDL_BUTTON_LEFT;
    case kMouseRight: return SDL_BUTTON_RIGHT;
    case kMouseMiddle: return SDL_BUTTON_MIDDLE;
    case 3: return SDL_BUTTON_X1;
    case 4: return SDL_BUTTON_X2;
    default: return 0;
  }
}

// Injected touches come from a touch device of their own, never SDL's mouse mirror.
constexpr SDL_TouchID kInjectedTouchDevice = 1;

// Finger events carry fractions of the window, so pixels are divided by its size: x 200 in a
// window 800 wide goes out as 0.25, and the system multiplies it back.
void InjectFinger(Uint32 type, std::int64_t id, Vec2 position) {
  InputSystem* s = Input::System();
  if (!s) return;
  Vec2 size = s->WindowSize();
  SDL_Event e{};
  e.tfinger.type = type;
  e.tfinger.touchId = kInjectedTouchDevice;
  e.tfinger.fingerId = id;
  // A window size of zero gives 0 instead of a division by zero.
  e.tfinger.x = size.x > 0 ? position.x / size.x : 0;
  e.tfinger.y = size.y > 0 ? position.y / size.y : 0;
  e.tfinger.pressure = type == SDL_FINGERUP ? 0.0f : 1.0f;
  s->HandleEvent(e);
}

}  // namespace

void Input::InjectKey(Key k, bool down) {
  SDL_Event e{};
  e.key.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  // Key values are used as SDL keycodes, and HandleEvent casts them back the same way. The repeat
  // flag stays 0, without which the press would be ignored as auto-repeat.
  e.key.keysym.sym = static_cast<SDL_Keycode>(k);
  HandleEvent(e);
}

void Input::InjectPointerMove(Vec2 position) {
  SDL_Event e{};
  e.motion.type = SDL_MOUSEMOTION;
  // The window id stays 0, so WindowPixels applies no high-DPI scale and takes the position as it
  // stands, rounded to whole pixels.
  e.motion.x = static_cast<Sint32>(std::lround(position.x));
  e.motion.y = static_cast<Sint32>(std::lround(position.y));
  HandleEvent(e);
}

void Input::InjectPointerButton(int button, bool down, Vec2 position) {
  SDL_Event e{};
  e.button.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.button = SdlMouseButton(button);
  e.button.clicks = 1;
  e.button.x = static_cast<Sint32>(std::lround(position.x));
  e.button.y = static_cast<Sint32>(std::lround(position.y));
  HandleEvent(e);
}

// Begin, move and end must use the same id, since the touch tracker is addressed by it.
void Input::InjectTouchBegin(std::int64_t id, Vec2 position) { InjectFinger(SDL_FINGERDOWN, id, position); }
void Input::InjectTouchMove(std::int64_t id, Vec2 position) { InjectFinger(SDL_FINGERMOTION, id, position); }
void Input::InjectTouchEnd(std::int64_t id, Vec2 position) { InjectFinger(SDL_FINGERUP, id, position); }

void Input::InjectGamepadButton(GamepadButton b, bool down, int pad) {
  // SDL reports triggers as axes and has no button events for them, so a press becomes a full pull
  // and a release becomes 0.
  if (b == GamepadButton::LeftTrigger || b == GamepadButton::RightTrigger) {
    InjectGamepadAxis(b == GamepadButton::LeftTrigger ? GamepadAxis::LeftTrigger : GamepadAxis::RightTrigger,
                      down ? 1.0f : 0.0f, pad);
    return;
  }
  SDL_Event e{};
  e.cbutton.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.cbutton.which = pad;
  e.cbutton.button = static_cast<Uint8>(b);
  HandleEvent(e);
}

void Input::InjectGamepadAxis(GamepadAxis a, float value, int pad) {
  // SDL reports sticks with y down.
  if (a == GamepadAxis::LeftY || a == GamepadAxis::RightY) value = -value;
  SDL_Event e{};
  e.caxis.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.which = pad;
  e.caxis.axis = static_cast<Uint8>(a);
  // Without the clamp a value beyond 1 would not fit Sint16. A LeftY of 0.5 is negated above,
  // scales to -16383.5 and rounds away from zero to -16384.
  e.caxis.value = static_cast<Sint16>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
  HandleEvent(e);
}

// Uses one control only, trying keys, then mouse buttons, then gamepad buttons. With the default
// bindings FireLeft is sent as J, not as the left mouse button. The choice is made anew on each
// call, so rebinding between press and release can let go of a different control.
bool Input::InjectAction(std::string_view name, bool down) {
  InputSystem* s = System();
  const ActionBinding* b = s ? s->Bindings().FindAction(name) : nullptr;
  if (!b) return false;
  if (!b->keys.empty()) InjectKey(b->keys.front(), down);
  else if (!b->mouseButtons.empty()) InjectPointerButton(b->mouseButtons.front(), down, s->MousePosition());
  else if (!b->gamepadButtons.empty()) InjectGamepadButton(b->gamepadButtons.front(), down);
  else return false;
  return true;
}

}  // namespace ink
