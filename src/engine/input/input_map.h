#pragma once
// Named actions ("Jump", "FireLeft") and axes ("Horizontal") bound to keys, mouse buttons and
// gamepad controls, so the game asks for what the player means and players can rebind.
// The bindings file (assets/Input/bindings.json) looks like:
//   {"version": 1,
//    "actions": {"Jump": {"keys": ["W", "Space"], "mouse": ["Left"], "gamepad": ["A"]}},
//    "axes": {"Horizontal": {"negative": ["A"], "positive": ["D"], "gamepad": "LeftX"}}}
// Names are SDL's key names, "Left"/"Right"/"Middle"/"X1"/"X2" for the mouse, and the
// GamepadButton / GamepadAxis names of key.h.
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/key.h"

namespace ink {

struct ActionBinding {
  std::vector<Key> keys;
  std::vector<int> mouseButtons;
  std::vector<GamepadButton> gamepadButtons;
  bool operator==(const ActionBinding&) const = default;
};

struct AxisBinding {
  std::vector<Key> negative, positive;
  std::optional<GamepadAxis> gamepad;
  bool operator==(const AxisBinding&) const = default;
};

class InputMap {
 public:
  using Actions = std::map<std::string, ActionBinding, std::less<>>;
  using Axes = std::map<std::string, AxisBinding, std::less<>>;

  // The game's own bindings; a bindings file changes them entry by entry.
  static InputMap Defaults();

  // Reads a bindings file over the defaults. Every problem is appended to `errors` as
  // "<file>: <entry>: <what>"; an entry that cannot be read keeps its default binding, and a file
  // that cannot be read at all gives the defaults.
  static InputMap Load(const std::filesystem::path& file, std::vector<std::string>& errors);
  static InputMap FromJson(const nlohmann::json& json, const std::string& file, std::vector<std::string>& errors);

  void SetAction(std::string name, ActionBinding binding) { actions_[std::move(name)] = std::move(binding); }
  void SetAxis(std::string name, AxisBinding binding) { axes_[std::move(name)] = std::move(binding); }
  const ActionBinding* FindAction(std::string_view name) const;
  const AxisBinding* FindAxis(std::string_view name) const;
  const Actions& AllActions() const { return actions_; }
  const Axes& AllAxes() const { return axes_; }

  bool operator==(const InputMap&) const = default;

 private:
  Actions actions_;
  Axes axes_;
};

}  // namespace ink
