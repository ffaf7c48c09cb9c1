/*
 * Builds the binding table that InputSystem's constructor installs and that InputMap::FromJson
 * starts from before applying a file. Each call returns a fresh map, so callers may change theirs
 * freely.
 */
#include "engine/input/input_map.h"

namespace ink {

// Mirrors assets/Input/bindings.json, so the game stays playable when that file is missing or
// broken; a test keeps the two in step.
InputMap InputMap::Defaults() {
  using K = Key;
  using B = GamepadButton;
  InputMap m;
  // The braces follow the member order of AxisBinding: negative keys, positive keys, gamepad axis.
  m.SetAxis("Horizontal", {{K::A, K::Left}, {K::D, K::Right}, GamepadAxis::LeftX});
  m.SetAxis("Vertical", {{K::S, K::Down}, {K::W, K::Up}, GamepadAxis::LeftY});
  // For actions the order is keys, mouse buttons, gamepad buttons. Within a list the first entry
  // matters, because InjectAction uses it: Jump is injected as W.
  m.SetAction("MoveLeft", {{K::A, K::Left}, {}, {}});
  m.SetAction("MoveRight", {{K::D, K::Right}, {}, {}});
  m.SetAction("Crouch", {{K::S, K::Down}, {}, {B::B}});
  m.SetAction("Jump", {{K::W, K::Up, K::Space}, {}, {B::A}});
  m.SetAction("Run", {{K::LeftShift}, {}, {B::LeftStick}});
  m.SetAction("FireLeft", {{K::J}, {kMouseLeft}, {B::LeftShoulder}});
  m.SetAction("FireRight", {{K::L}, {kMouseRight}, {B::RightShoulder}});
  m.SetAction("Reload", {{K::R}, {}, {B::X}});
  m.SetAction("Grenade", {{K::G}, {}, {B::LeftTrigger}});
  m.SetAction("Heal", {{K::H}, {}, {B::RightTrigger}});
  m.SetAction("SwapWeapon", {{K::Q}, {}, {B::Y}});
  m.SetAction("PickUp", {{K::E}, {}, {}});
  m.SetAction("Pause", {{K::Escape, K::P}, {}, {B::Start}});
  // Controls may be shared: Up drives Jump, UiUp and the Vertical axis at once, since each binding
  // is evaluated on its own.
  m.SetAction("UiUp", {{K::Up}, {}, {B::DpadUp}});
  m.SetAction("UiDown", {{K::Down}, {}, {B::DpadDown}});
  m.SetAction("UiLeft", {{K::Left}, {}, {B::DpadLeft}});
  m.SetAction("UiRight", {{K::Right}, {}, {B::DpadRight}});
  m.SetAction("UiSubmit", {{K::Return, K::KeypadEnter, K::Space}, {}, {B::A}});
  m.SetAction("UiBack", {{K::Escape, K::Backspace}, {}, {B::B}});
  return m;
}

}  // namespace ink
