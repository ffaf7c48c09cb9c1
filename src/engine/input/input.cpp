/*
 * Gives the game static access to the InputSystem of the current world. Install adds that system
 * and loads its bindings; from then on HandleEvent passes SDL events to it and the queries read
 * back what it worked out. The system is looked up through World::Current on each call, so nothing
 * is cached here and a change of world takes effect at once. With no current world, or one without
 * the system, events are dropped and queries that need it give a neutral value.
 */
#include "engine/input/input.h"

#include <SDL.h>

#include <memory>

#include "engine/base/log.h"
#include "engine/input/input_system.h"
#include "engine/object/assets.h"

namespace ink {

InputSystem& Input::Install(World& world) {
  // A second call hands back the system already there without reading the file again, so bindings
  // set in the meantime are kept.
  if (auto* existing = world.GetSystem<InputSystem>()) return *existing;
  // The constructor puts the default bindings in place, so the branch without a file has only to
  // log.
  auto* system = world.AddSystem(std::make_unique<InputSystem>(world));
  // A tool or test with an asset folder of its own may have no bindings: the defaults serve.
  if (Assets::Exists("Input/bindings"))
    system->LoadBindings(Assets::PathOf("Input/bindings"));
  else
    Log::Warning("Input: " + Assets::PathOf("Input/bindings").string() + " not found; using the default bindings");
  return *system;
}

InputSystem* Input::System() {
  World* w = World::Current();
  return w ? w->GetSystem<InputSystem>() : nullptr;
}

void Input::HandleEvent(const SDL_Event& e) {
  if (auto* s = System()) s->HandleEvent(e);
}

namespace {
// R comes first because callers have to name it, as in Ask<bool>: it cannot be deduced when the
// fallback is left out. The fallback is then R{}, which is false for bool and 0 for float.
template <class R, class F>
R Ask(F&& f, R fallback = R{}) {
  InputSystem* s = Input::System();
  return s ? f(*s) : fallback;
}
}  // namespace

bool Input::GetKey(Key k) { return Ask<bool>([&](InputSystem& s) { return s.GetKey(k); }); }
bool Input::GetKeyDown(Key k) { return Ask<bool>([&](InputSystem& s) { return s.GetKeyDown(k); }); }
bool Input::GetKeyUp(Key k) { return Ask<bool>([&](InputSystem& s) { return s.GetKeyUp(k); }); }

float Input::GetAxis(std::string_view n) { return Ask<float>([&](InputSystem& s) { return s.GetAxis(n); }); }
float Input::GetAxisRaw(std::string_view n) { return Ask<float>([&](InputSystem& s) { return s.GetAxisRaw(n); }); }

bool Input::GetMouseButton(int b) { return Ask<bool>([&](InputSystem& s) { return s.GetMouseButton(b); }); }
bool Input::GetMouseButtonDown(int b) { return Ask<bool>([&](InputSystem& s) { return s.GetMouseButtonDown(b); }); }
bool Input::GetMouseButtonUp(int b) { return Ask<bool>([&](InputSystem& s) { return s.GetMouseButtonUp(b); }); }
Vec2 Input::MousePosition() { return Ask<Vec2>([](InputSystem& s) { return s.MousePosition(); }); }

// Asks SDL directly, so the answer does not depend on a world or an installed system.
bool Input::HasTouchScreen() { return SDL_GetNumTouchDevices() > 0; }

InputDevice Input::LastDevice() {
  InputSystem* s = System();
  return s ? s->LastDevice() : InputDevice::None;
}

const std::vector<Touch>& Input::Touches() {
  // The result is a reference, so the empty list must outlive the call; a local one would dangle.
  static const std::vector<Touch> none;
  InputSystem* s = System();
  return s ? s->Touches() : none;
}

bool Input::GetButton(GamepadButton b) { return Ask<bool>([&](InputSystem& s) { return s.GetButton(b); }); }
bool Input::GetButtonDown(GamepadButton b) { return Ask<bool>([&](InputSystem& s) { return s.GetButtonDown(b); }); }
bool Input::GetButtonUp(GamepadButton b) { return Ask<bool>([&](InputSystem& s) { return s.GetButtonUp(b); }); }
Vec2 Input::GetStick(GamepadStick st) { return Ask<Vec2>([&](InputSystem& s) { return s.GetStick(st); }); }
float Input::GetGamepadAxis(GamepadAxis a) { return Ask<float>([&](InputSystem& s) { return s.GetGamepadAxis(a); }); }

bool Input::PrimaryPointerPressed() { return Ask<bool>([](InputSystem& s) { return s.PrimaryPointerPressed(); }); }
bool Input::PrimaryPointerHeld() { return Ask<bool>([](InputSystem& s) { return s.PrimaryPointerHeld(); }); }
bool Input::PrimaryPointerReleased() { return Ask<bool>([](InputSystem& s) { return s.PrimaryPointerReleased(); }); }
Vec2 Input::PrimaryPointerPosition() { return Ask<Vec2>([](InputSystem& s) { return s.PrimaryPointerPosition(); }); }

bool Input::GetAction(std::string_view n) { return Ask<bool>([&](InputSystem& s) { return s.GetAction(n); }); }
bool Input::GetActionDown(std::string_view n) { return Ask<bool>([&](InputSystem& s) { return s.GetActionDown(n); }); }
bool Input::GetActionUp(std::string_view n) { return Ask<bool>([&](InputSystem& s) { return s.GetActionUp(n); }); }

}  // namespace ink
