#pragma once
// The input service of a world. The app's event pump hands every SDL event to HandleEvent at any
// time; BeginFrame, the first thing each frame does, freezes what arrived into this frame's state,
// so all readers in a frame agree and edges (went down / went up) last exactly one frame.
// Game code reads it through the static Input facade (input.h).
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/input/axis.h"
#include "engine/input/button_tracker.h"
#include "engine/input/gamepads.h"
#include "engine/input/input_map.h"
#include "engine/input/key.h"
#include "engine/input/touch_tracker.h"
#include "engine/object/world.h"

union SDL_Event;

namespace ink {

class InputSystem : public WorldSystem {
 public:
  explicit InputSystem(World& world);

  void HandleEvent(const SDL_Event& e);
  void BeginFrame() override;

  // What the player last acted with; None until the first press or touch.
  InputDevice LastDevice() const { return lastDevice_; }

  // Sees every event HandleEvent is given, device or injected, before it is applied (a recorder
  // of the run's input). Null removes it.
  using EventTap = std::function<void(const SDL_Event&)>;
  void SetEventTap(EventTap tap) { tap_ = std::move(tap); }

  bool GetKey(Key k) const { return keys_.Held(k); }
  bool GetKeyDown(Key k) const { return keys_.Down(k); }
  bool GetKeyUp(Key k) const { return keys_.Up(k); }

  // Smoothed and raw values of a named axis of the bindings, -1..1; 0 for an unknown name.
  float GetAxis(std::string_view name) const;
  float GetAxisRaw(std::string_view name) const;

  bool GetMouseButton(int button) const { return mouse_.Held(button); }
  bool GetMouseButtonDown(int button) const { return mouse_.Down(button); }
  bool GetMouseButtonUp(int button) const { return mouse_.Up(button); }
  Vec2 MousePosition() const { return mousePosition_; }

  const std::vector<Touch>& Touches() const { return touches_.Touches(); }

  bool GetButton(GamepadButton b) const { return pads_.Held(b); }
  bool GetButtonDown(GamepadButton b) const { return pads_.Down(b); }
  bool GetButtonUp(GamepadButton b) const { return pads_.Up(b); }
  Vec2 GetStick(GamepadStick s) const { return pads_.Stick(s); }
  float GetGamepadAxis(GamepadAxis a) const { return pads_.AxisValue(a); }
  int GamepadCount() const { return pads_.Count(); }

  // The primary pointer is the left mouse button or the first finger down.
  bool PrimaryPointerPressed() const;
  bool PrimaryPointerHeld() const;
  bool PrimaryPointerReleased() const;
  Vec2 PrimaryPointerPosition() const { return primaryPosition_; }

  // Named actions of the bindings; an unknown name reads false and is reported once.
  bool GetAction(std::string_view name) const;
  bool GetActionDown(std::string_view name) const;
  bool GetActionUp(std::string_view name) const;

  const InputMap& Bindings() const { return bindings_; }
  void SetBindings(InputMap bindings);
  // Loads a bindings file over the defaults, logging every problem; true when it read cleanly.
  bool LoadBindings(const std::filesystem::path& file);

  // Touch positions arrive normalised; they are scaled by the size of their window, or by this
  // size when SDL has no such window (headless, injected input).
  Vec2 WindowSize() const { return windowSize_; }
  void SetWindowSize(Vec2 size) { windowSize_ = size; }

 private:
  EventTap tap_;
  InputDevice lastDevice_ = InputDevice::None;
  struct AxisState {
    AxisSmoother smoother;
    float raw = 0, smooth = 0;
  };
  struct ActionState {
    bool held = false, down = false, up = false;
  };

  void LoseFocus();
  Vec2 TouchPixels(unsigned windowId, float x, float y) const;
  // A mouse position in the window's points, in the renderer's pixels.
  Vec2 WindowPixels(unsigned windowId, float x, float y) const;
  void UpdateAxes(float dt);
  void UpdateActions();
  const ActionState* Action(std::string_view name) const;
  void ReportUnknown(const char* kind, std::string_view name) const;

  World& world_;
  ButtonTracker<Key> keys_;
  ButtonTracker<int> mouse_;
  TouchTracker touches_;
  Gamepads pads_;
  InputMap bindings_;
  std::map<std::string, AxisState, std::less<>> axes_;
  std::map<std::string, ActionState, std::less<>> actions_;
  Vec2 mouseLive_, mousePosition_, primaryPosition_;
  bool mouseActive_ = false;  // mouse events arrived since the last frame
  Vec2 windowSize_{1920, 1080};
  mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace ink
