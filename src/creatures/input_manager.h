#pragma once
// InputManager: the battle screen's controls. Once the player has been shown (EventActiveted) the
// fire areas, the run area and the six action buttons act on it, and so do the keyboard, mouse
// and gamepad actions of the bindings file; when the player dies they stop acting on it.
// The widgets are wired once and forward to the players bound now, because a pointer trigger's
// entries cannot be taken out one by one: binding and unbinding only change that set.
#include <functional>
#include <string>
#include <vector>

#include "engine/object/event.h"
#include "engine/object/registry.h"

namespace ink {
class AudioSource;
class Button;
class CanvasGroup;
class EventTrigger;
}  // namespace ink

namespace inkfront {

class Creature;
class Player;
struct DamagerArgs;

class InputManager : public ink::Component {
 public:
  // Out of line: the field list needs the widget types, which this light header only names.
  static void Describe(ink::TypeBuilder<InputManager>& t);

  ink::Ref<ink::EventTrigger> eventTriggerLeftFire;
  ink::Ref<ink::EventTrigger> eventTriggerRightFire;
  ink::Ref<ink::EventTrigger> eventRun;
  ink::Ref<ink::Button> jump, reload, healthUse, grenadeUse, changeWeapon, replaceWeapon;
  ink::Ref<ink::AudioSource> audioSource;
  // The on-screen controls as one group: shown while touch is the input in use (and at the start
  // where there is a touch screen), hidden and let through after a key, mouse button or pad.
  ink::Ref<ink::CanvasGroup> touchControls;
  std::vector<std::string> audioClips;  // one is played when the screen comes up

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void AttachInput(Creature* player);
  void DeAttachInput(const DamagerArgs& args);

  bool TouchControlsShown() const { return touchShown_; }

  // The players the controls act on now (one in a battle).
  const std::vector<ink::Ref<Player>>& Bound() const { return bound_; }

 private:
  void WireWidgets();
  void ForBound(const std::function<void(Player&)>& act);
  void ReadDeviceActions();
  void ShowTouchControls(bool shown);

  std::vector<ink::Ref<Player>> bound_;
  std::vector<ink::Connection> subscriptions_;
  std::vector<ink::Connection> buttonListeners_;
  bool wired_ = false;
  bool touchShown_ = true;
};

}  // namespace inkfront
