/*
 * Tracks each controller under its SDL instance id. Events alter a pad's live buttons and axes at
 * any moment, Commit copies them into the frame state, and the button, axis and stick queries read
 * that copy, so a change becomes visible only after the next Commit. A removed pad stays for one
 * more committed frame so that its releases can be seen.
 */
#include "engine/input/gamepads.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/base/log.h"
#include "engine/input/axis.h"

namespace ink {
namespace {
// A trigger counts as a pressed button past half way and lets go a little lower, so a finger
// resting near the threshold does not chatter.
constexpr float kTriggerPress = 0.5f;
constexpr float kTriggerRelease = 0.4f;

constexpr int Index(GamepadAxis a) { return static_cast<int>(a); }
}  // namespace

Gamepads::~Gamepads() {
  for (auto& [id, pad] : pads_)
    if (pad.handle) SDL_GameControllerClose(pad.handle);
}

void Gamepads::Added(int deviceIndex) {
  SDL_GameController* gc = SDL_GameControllerOpen(deviceIndex);
  if (!gc) {
    Log::Warning(std::string("Input: could not open game controller: ") + SDL_GetError());
    return;
  }
  SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gc));
  Pad& pad = pads_[id];
  // The entry may already exist, made by an earlier button or axis event or still waiting to be
  // erased, so a different old handle is closed before it is replaced.
  if (pad.handle && pad.handle != gc) SDL_GameControllerClose(pad.handle);
  pad.handle = gc;
  // Clearing both flags keeps Commit from erasing a pad that came back before its entry was
  // dropped.
  pad.removed = pad.retired = false;
}

void Gamepads::Removed(std::int32_t instance) {
  auto it = pads_.find(instance);
  if (it == pads_.end()) return;
  Pad& pad = it->second;
  // Nulling the handle as it is closed keeps the destructor from closing it a second time.
  if (pad.handle) SDL_GameControllerClose(std::exchange(pad.handle, nullptr));
  // Held buttons report their release on the next frame before the pad is forgotten.
  pad.buttons.ReleaseAll();
  pad.live.fill(0);
  pad.removed = true;
}

void Gamepads::Button(std::int32_t instance, int button, bool down) {
  if (button < 0 || button >= SDL_CONTROLLER_BUTTON_MAX) return;
  Pad& pad = pads_[instance];
  // The cast relies on GamepadButton using SDL's numbering for these buttons.
  auto b = static_cast<GamepadButton>(button);
  down ? pad.buttons.Press(b) : pad.buttons.Release(b);
}

void Gamepads::Axis(std::int32_t instance, int axis, std::int16_t value) {
  if (axis < 0 || axis >= kGamepadAxisCount) return;
  Pad& pad = pads_[instance];
  // The negative side reaches one step further: -32768 / 32767 falls just below -1, hence the
  // floor.
  float v = std::max(-1.0f, value / 32767.0f);
  auto a = static_cast<GamepadAxis>(axis);
  // SDL reports a stick pushed down as positive; the flip makes up positive.
  if (a == GamepadAxis::LeftY || a == GamepadAxis::RightY) v = -v;
  pad.live[axis] = v;
  if (a == GamepadAxis::LeftTrigger || a == GamepadAxis::RightTrigger) {
    auto b = a == GamepadAxis::LeftTrigger ? GamepadButton::LeftTrigger : GamepadButton::RightTrigger;
    // Between the two thresholds nothing changes: 0.6 presses, a fall to 0.45 keeps the button
    // held, and 0.39 releases it.
    if (v >= kTriggerPress) pad.buttons.Press(b);
    else if (v < kTriggerRelease) pad.buttons.Release(b);
  }
}

void Gamepads::ReleaseAll() {
  for (auto& [id, pad] : pads_) {
    pad.buttons.ReleaseAll();
    pad.live.fill(0);
  }
}

void Gamepads::Commit() {
  // Erasing comes before marking, which gives a removed pad its last frame: the first Commit after
  // removal publishes the releases and sets `retired`, and the second erases the entry.
  std::erase_if(pads_, [](const auto& entry) { return entry.second.retired; });
  for (auto& [id, pad] : pads_) {
    pad.buttons.Commit();
    pad.frame = pad.live;
    if (pad.removed) pad.retired = true;
  }
}

bool Gamepads::Held(GamepadButton b) const { return Any([b](const Pad& p) { return p.buttons.Held(b); }); }
bool Gamepads::Down(GamepadButton b) const { return Any([b](const Pad& p) { return p.buttons.Down(b); }); }
bool Gamepads::Up(GamepadButton b) const { return Any([b](const Pad& p) { return p.buttons.Up(b); }); }

float Gamepads::AxisValue(GamepadAxis a) const {
  // The sign of the winning value is kept. The strict comparison lets the lowest instance id win a
  // tie, as the map is ordered by id.
  float best = 0;
  for (const auto& [id, pad] : pads_)
    if (std::fabs(pad.frame[Index(a)]) > std::fabs(best)) best = pad.frame[Index(a)];
  return best;
}

Vec2 Gamepads::Stick(GamepadStick s) const {
  GamepadAxis ax = s == GamepadStick::Left ? GamepadAxis::LeftX : GamepadAxis::RightX;
  GamepadAxis ay = s == GamepadStick::Left ? GamepadAxis::LeftY : GamepadAxis::RightY;
  Vec2 best;
  for (const auto& [id, pad] : pads_) {
    // Both axes come from the same pad and pass the dead zone before pads are compared, so x and y
    // of two pads never mix and a drifting idle stick counts as zero.
    Vec2 v = ApplyDeadZone({pad.frame[Index(ax)], pad.frame[Index(ay)]});
    if (v.LengthSquared() > best.LengthSquared()) best = v;
  }
  return best;
}

int Gamepads::Count() const {
  int n = 0;
  // A removed pad may still be in the map for its last frame, so it is left out here.
  for (const auto& [id, pad] : pads_) n += !pad.removed;
  return n;
}

}  // namespace ink
