#include "engine/input/input_system.h"

#include <SDL.h>

#include <cmath>
#include <cstdlib>

#include "engine/base/log.h"

namespace ink {
namespace {

// SDL numbers mouse buttons left, middle, right from 1; the game numbers them left, right, middle
// from 0.
int GameMouseButton(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return kMouseLeft;
    case SDL_BUTTON_RIGHT: return kMouseRight;
    case SDL_BUTTON_MIDDLE: return kMouseMiddle;
    case SDL_BUTTON_X1: return 3;
    case SDL_BUTTON_X2: return 4;
    default: return -1;
  }
}

float Strongest(float a, float b) { return std::fabs(b) > std::fabs(a) ? b : a; }

}  // namespace

InputSystem::InputSystem(World& world) : world_(world) { SetBindings(InputMap::Defaults()); }

void InputSystem::SetBindings(InputMap bindings) {
  bindings_ = std::move(bindings);
  axes_.clear();
  actions_.clear();
  for (const auto& [name, b] : bindings_.AllAxes()) axes_[name];
  for (const auto& [name, b] : bindings_.AllActions()) actions_[name];
}

bool InputSystem::LoadBindings(const std::filesystem::path& file) {
  std::vector<std::string> errors;
  InputMap map = InputMap::Load(file, errors);
  for (const auto& e : errors) Log::Error("Input: " + e);
  SetBindings(std::move(map));
  return errors.empty();
}

// --- events ------------------------------------------------------------------------------------

void InputSystem::HandleEvent(const SDL_Event& e) {
  if (tap_) tap_(e);
  switch (e.type) {
    case SDL_KEYDOWN:
      // Auto-repeat is for text fields; a held key is already held.
      if (!e.key.repeat) keys_.Press(static_cast<Key>(e.key.keysym.sym));
      lastDevice_ = InputDevice::KeyboardMouse;
      break;
    case SDL_KEYUP:
      keys_.Release(static_cast<Key>(e.key.keysym.sym));
      break;
    // SDL mirrors touches as mouse events and (on some platforms) the mouse as touches; the
    // mirrors are dropped so a tap counts once.
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      mouseLive_ = WindowPixels(e.motion.windowID, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      mouseActive_ = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      mouseLive_ = WindowPixels(e.button.windowID, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      mouseActive_ = true;
      int b = GameMouseButton(e.button.button);
      if (b < 0) break;
      if (e.type == SDL_MOUSEBUTTONDOWN) lastDevice_ = InputDevice::KeyboardMouse;
      e.type == SDL_MOUSEBUTTONDOWN ? mouse_.Press(b) : mouse_.Release(b);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      Vec2 p = TouchPixels(e.tfinger.windowID, e.tfinger.x, e.tfinger.y);
      if (e.type == SDL_FINGERDOWN) {
        touches_.Begin(e.tfinger.fingerId, p);
        lastDevice_ = InputDevice::Touch;
      }
      else if (e.type == SDL_FINGERMOTION) touches_.Move(e.tfinger.fingerId, p);
      else touches_.End(e.tfinger.fingerId, p);
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
      pads_.Added(e.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      pads_.Removed(e.cdevice.which);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      pads_.Button(e.cbutton.which, e.cbutton.button, e.cbutton.state == SDL_PRESSED);
      if (e.cbutton.state == SDL_PRESSED) lastDevice_ = InputDevice::Gamepad;
      break;
    case SDL_CONTROLLERAXISMOTION:
      pads_.Axis(e.caxis.which, e.caxis.axis, e.caxis.value);
      // A resting stick drifts a little: only a real push counts as using the pad.
      if (std::abs(static_cast<int>(e.caxis.value)) > 16000) lastDevice_ = InputDevice::Gamepad;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        windowSize_ = {static_cast<float>(e.window.data1), static_cast<float>(e.window.data2)};
      else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
        LoseFocus();
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      LoseFocus();
      break;
    default:
      break;
  }
}

// Releases reach a window only while it has focus: without this a key or button let go elsewhere
// would stay held for ever, and an interrupted touch must not count as a tap.
void InputSystem::LoseFocus() {
  keys_.ReleaseAll();
  mouse_.ReleaseAll();
  pads_.ReleaseAll();
  touches_.CancelAll();
}

// The screen is drawn (and its controls laid out) in the renderer's pixels, which on a high-DPI
// screen (a phone's browser) are several to each of the window's points.
Vec2 InputSystem::TouchPixels(unsigned windowId, float x, float y) const {
  Vec2 size = windowSize_;
  if (SDL_Window* w = windowId ? SDL_GetWindowFromID(windowId) : nullptr) {
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(w, &width, &height);
    size = {static_cast<float>(width), static_cast<float>(height)};
  }
  return {x * size.x, y * size.y};
}

Vec2 InputSystem::WindowPixels(unsigned windowId, float x, float y) const {
  SDL_Window* w = windowId ? SDL_GetWindowFromID(windowId) : nullptr;
  if (!w) return {x, y};
  int points = 0, pixels = 0, unused = 0;
  SDL_GetWindowSize(w, &points, &unused);
  SDL_GetWindowSizeInPixels(w, &pixels, &unused);
  const float scale = points > 0 && pixels > 0 ? static_cast<float>(pixels) / static_cast<float>(points) : 1.0f;
  return {x * scale, y * scale};
}

// --- the frame ---------------------------------------------------------------------------------

void InputSystem::BeginFrame() {
  keys_.Commit();
  mouse_.Commit();
  touches_.Commit();
  pads_.Commit();
  mousePosition_ = mouseLive_;
  if (const Touch* t = touches_.Primary()) primaryPosition_ = t->position;
  else if (mouseActive_) primaryPosition_ = mousePosition_;
  mouseActive_ = false;
  // Real time: menus and the pause screen are steered while game time stands still.
  UpdateAxes(world_.GetClock().unscaledDeltaTime);
  UpdateActions();
}

void InputSystem::UpdateAxes(float dt) {
  auto anyHeld = [this](const std::vector<Key>& keys) {
    for (Key k : keys)
      if (keys_.Held(k)) return true;
    return false;
  };
  // axes_ holds exactly the bindings' names (SetBindings), in the same order: walked side by side.
  auto state = axes_.begin();
  for (const auto& [name, b] : bindings_.AllAxes()) {
    AxisState& s = (state++)->second;
    float digital = (anyHeld(b.positive) ? 1.0f : 0.0f) - (anyHeld(b.negative) ? 1.0f : 0.0f);
    float analog = 0;
    if (b.gamepad) {
      switch (*b.gamepad) {
        case GamepadAxis::LeftX: analog = pads_.Stick(GamepadStick::Left).x; break;
        case GamepadAxis::LeftY: analog = pads_.Stick(GamepadStick::Left).y; break;
        case GamepadAxis::RightX: analog = pads_.Stick(GamepadStick::Right).x; break;
        case GamepadAxis::RightY: analog = pads_.Stick(GamepadStick::Right).y; break;
        default: analog = pads_.AxisValue(*b.gamepad); break;
      }
    }
    // Keys ease in; a stick is analog already and is read as it stands.
    s.raw = Strongest(digital, analog);
    s.smooth = Strongest(s.smoother.Step(digital, dt), analog);
  }
}

void InputSystem::UpdateActions() {
  // As for the axes: the states and the bindings are walked side by side, with no lookups.
  auto state = actions_.begin();
  for (const auto& [name, b] : bindings_.AllActions()) {
    bool held = false, down = false, up = false;
    auto note = [&](bool h, bool d, bool u) {
      held |= h;
      down |= d;
      up |= u;
    };
    for (Key k : b.keys) note(keys_.Held(k), keys_.Down(k), keys_.Up(k));
    for (int m : b.mouseButtons) note(mouse_.Held(m), mouse_.Down(m), mouse_.Up(m));
    for (GamepadButton g : b.gamepadButtons) note(pads_.Held(g), pads_.Down(g), pads_.Up(g));
    ActionState& s = (state++)->second;
    // With two bindings held, pressing or letting go of one does not restart the action.
    s.down = down && !s.held;
    s.up = up && !held;
    s.held = held;
  }
}

// --- queries -----------------------------------------------------------------------------------

void InputSystem::ReportUnknown(const char* kind, std::string_view name) const {
  if (reported_.insert(std::string(kind) + ":" + std::string(name)).second)
    Log::Error("Input: no " + std::string(kind) + " named \"" + std::string(name) + "\" in the bindings");
}

float InputSystem::GetAxis(std::string_view name) const {
  if (auto it = axes_.find(name); it != axes_.end()) return it->second.smooth;
  ReportUnknown("axis", name);
  return 0;
}

float InputSystem::GetAxisRaw(std::string_view name) const {
  if (auto it = axes_.find(name); it != axes_.end()) return it->second.raw;
  ReportUnknown("axis", name);
  return 0;
}

const InputSystem::ActionState* InputSystem::Action(std::string_view name) const {
  if (auto it = actions_.find(name); it != actions_.end()) return &it->second;
  ReportUnknown("action", name);
  return nullptr;
}

bool InputSystem::GetAction(std::string_view name) const {
  const ActionState* s = Action(name);
  return s && s->held;
}
bool InputSystem::GetActionDown(std::string_view name) const {
  const ActionState* s = Action(name);
  return s && s->down;
}
bool InputSystem::GetActionUp(std::string_view name) const {
  const ActionState* s = Action(name);
  return s && s->up;
}

bool InputSystem::PrimaryPointerPressed() const {
  return mouse_.Down(kMouseLeft) || touches_.PrimaryIn(TouchPhase::Began);
}

bool InputSystem::PrimaryPointerHeld() const {
  const Touch* t = touches_.Primary();
  return mouse_.Held(kMouseLeft) || (t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Cancelled);
}

// A cancelled touch was interrupted, not lifted: it does not count as a release (no tap).
bool InputSystem::PrimaryPointerReleased() const {
  return mouse_.Up(kMouseLeft) || touches_.PrimaryIn(TouchPhase::Ended);
}

}  // namespace ink
