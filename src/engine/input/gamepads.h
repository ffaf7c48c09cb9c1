#pragma once
// Connected game controllers and their state. The game is played by one person, so queries merge
// every pad: a button counts when it is held on any of them, a stick reads from the pad pushed
// furthest. Controllers are opened when SDL announces them and closed when they go away.
#include <array>
#include <cstdint>
#include <map>

#include "engine/base/math.h"
#include "engine/input/button_tracker.h"
#include "engine/input/key.h"

struct _SDL_GameController;

namespace ink {

class Gamepads {
 public:
  Gamepads() = default;
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // SDL_CONTROLLERDEVICEADDED carries a device index; every other controller event an instance id.
  void Added(int deviceIndex);
  void Removed(std::int32_t instance);
  void Button(std::int32_t instance, int button, bool down);
  // `value` is SDL's raw -32768..32767.
  void Axis(std::int32_t instance, int axis, std::int16_t value);
  void ReleaseAll();
  void Commit();

  bool Held(GamepadButton b) const;
  bool Down(GamepadButton b) const;
  bool Up(GamepadButton b) const;
  // Raw value of the pad pushed furthest on that axis, no dead zone.
  float AxisValue(GamepadAxis a) const;
  // Dead zone applied, y up.
  Vec2 Stick(GamepadStick s) const;
  // Pads opened (or seen through their events) and not removed.
  int Count() const;

 private:
  struct Pad {
    _SDL_GameController* handle = nullptr;
    ButtonTracker<GamepadButton> buttons;
    std::array<float, kGamepadAxisCount> live{}, frame{};
    bool removed = false, retired = false;
  };
  template <class F>
  bool Any(F&& f) const {
    for (const auto& [id, pad] : pads_)
      if (f(pad)) return true;
    return false;
  }

  std::map<std::int32_t, Pad> pads_;
};

}  // namespace ink
