// The keyboard, mouse and gamepad side of the battle controls: each action of the bindings file
// does what its on-screen control does. R, Space and Left Shift are the player's own shortcuts,
// so their presses are left to the player rather than acted on twice; a left click that lands on
// a widget belongs to the widget.
#include "creatures/input_manager.h"

#include "battle/level.h"
#include "creatures/player.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/object/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/ui_system.h"
#include "weapons/gun.h"

namespace inkfront {

namespace {
using ink::Input;
using ink::InputSystem;
using ink::Key;

// A left click the screen's widgets took (a button, a fire area) is theirs, not a shot.
bool ClickOnWidgets(const InputSystem& input) {
  ink::World* world = ink::World::Current();
  return world && input.GetMouseButtonDown(ink::kMouseLeft) &&
         ink::UiSystem::Of(*world).Captured(ink::PointerRouter::kMousePointer);
}

bool Pressed(const InputSystem& input, const char* action, Key playerShortcut) {
  return input.GetActionDown(action) && !input.GetKeyDown(playerShortcut);
}
bool Released(const InputSystem& input, const char* action, Key playerShortcut) {
  return input.GetActionUp(action) && !input.GetKeyUp(playerShortcut);
}
}  // namespace

void InputManager::Update() {
  const ink::InputDevice device = Input::LastDevice();
  ShowTouchControls(device == ink::InputDevice::Touch || (device == ink::InputDevice::None && Input::HasTouchScreen()));
  ReadDeviceActions();
}

void InputManager::ShowTouchControls(bool shown) {
  touchShown_ = shown;
  if (!touchControls) return;
  touchControls->alpha = shown ? 1.0f : 0.0f;
  touchControls->blocksRaycasts = shown;  // hidden controls never swallow a click meant for the battle
  touchControls->interactable = shown;
}

void InputManager::ReadDeviceActions() {
  // A paused battle takes no orders: the keys wait for the pause panel to close.
  if (bound_.empty() || (Level::Instance && Level::Instance->IsPause)) return;
  const InputSystem* found = Input::System();
  if (!found) return;
  const InputSystem& input = *found;
  const bool fireLeftDown = input.GetActionDown("FireLeft") && !ClickOnWidgets(input);
  const bool fireLeftUp = input.GetActionUp("FireLeft");
  const bool fireRightDown = input.GetActionDown("FireRight"), fireRightUp = input.GetActionUp("FireRight");
  const bool runDown = Pressed(input, "Run", Key::LeftShift), runUp = Released(input, "Run", Key::LeftShift);
  const bool jumpDown = Pressed(input, "Jump", Key::Space), reloadDown = Pressed(input, "Reload", Key::R);
  const bool heal = input.GetActionDown("Heal"), grenade = input.GetActionDown("Grenade");
  const bool swap = input.GetActionDown("SwapWeapon"), pickUp = input.GetActionDown("PickUp");
  // Most frames give no order: then the bound players are not even walked.
  if (!(fireLeftDown || fireLeftUp || fireRightDown || fireRightUp || runDown || runUp || jumpDown || reloadDown ||
        heal || grenade || swap || pickUp))
    return;
  ForBound([&](Player& p) {
    if (fireLeftUp || fireRightUp) p.FireEnd();
    if (fireLeftDown) p.FireStart(-1);
    if (fireRightDown) p.FireStart(1);
    if (runUp) p.RunEnd();
    if (runDown) p.RunStart();
    if (jumpDown) p.Jump();
    if (reloadDown && p.Gun) p.Gun->Reload();
    if (heal) p.UseHealthRepair(Player::kHealthRepair);
    if (grenade) p.ThrowGrenade();
    if (swap) p.ChangeWeapon();
    if (pickUp) p.ReplaceWeapon();
  });
}

}  // namespace inkfront
