/*
 * Turns presses on the battle screen's widgets into Player actions. Creature events keep bound_ up
 * to date: an activated player is added, a dead one removed. The first player to arrive also
 * triggers WireWidgets, whose callbacks capture this manager rather than a player and reach the
 * current players through ForBound. A widget pressed while bound_ is empty therefore does nothing.
 */
#include "creatures/input_manager.h"

#include <algorithm>

#include "core/damager_args.h"
#include "creatures/player.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "weapons/gun.h"

namespace inkfront {

void InputManager::Describe(ink::TypeBuilder<InputManager>& t) {
  t.Field("eventTriggerLeftFire", &InputManager::eventTriggerLeftFire)
      .Field("eventTriggerRightFire", &InputManager::eventTriggerRightFire)
      .Field("eventRun", &InputManager::eventRun)
      .Field("jump", &InputManager::jump)
      .Field("reload", &InputManager::reload)
      .Field("healthUse", &InputManager::healthUse)
      .Field("grenadeUse", &InputManager::grenadeUse)
      .Field("changeWeapon", &InputManager::changeWeapon)
      .Field("replaceWeapon", &InputManager::replaceWeapon)
      .Field("audioSource", &InputManager::audioSource)
      .Field("audioClips", &InputManager::audioClips)
      .Field("touchControls", &InputManager::touchControls);
}

// Subscribes to the static creature events, which concern every creature, so both handlers have to
// filter out those that are not players. The clip is skipped when either the source or the list is
// absent.
void InputManager::OnEnable() {
  subscriptions_.push_back(Creature::EventActiveted.Subscribe([this](Creature* c) { AttachInput(c); }));
  subscriptions_.push_back(Creature::EventDie.Subscribe([this](const DamagerArgs& a) { DeAttachInput(a); }));
  if (audioSource && !audioClips.empty())
    audioSource->PlayOneShot(audioClips[static_cast<std::size_t>(ink::Random::Range(0, static_cast<int>(audioClips.size())))]);
}

// Drops only the creature events. The widget entries and wired_ stay, so enabling again does not
// wire the widgets a second time.
void InputManager::OnDisable() {
  for (ink::Connection& c : subscriptions_) c.Disconnect();
  subscriptions_.clear();
}

void InputManager::ForBound(const std::function<void(Player&)>& act) {
  // A copy: an action may end in a death that unbinds the player while we iterate.
  const std::vector<ink::Ref<Player>> now = bound_;
  // A reference may have gone empty since it was bound, so each is tested just before use.
  for (const ink::Ref<Player>& p : now)
    if (p) act(*p);
}

void InputManager::AttachInput(Creature* creature) {
  auto* player = dynamic_cast<Player*>(creature);
  if (!player) return;
  WireWidgets();
  // A player activated twice is kept once; a second entry would make one press throw two grenades.
  if (std::find(bound_.begin(), bound_.end(), ink::Ref<Player>(player)) == bound_.end()) bound_.emplace_back(player);
}

void InputManager::DeAttachInput(const DamagerArgs& args) {
  auto* player = dynamic_cast<Player*>(args.Owner.Get());
  if (!player) return;
  // Sweeps out references that have gone empty along with the dead player.
  std::erase_if(bound_, [player](const ink::Ref<Player>& p) { return !p || p.Get() == player; });
}

void InputManager::WireWidgets() {
  if (wired_) return;
  // Set before the widgets are looked at, so a widget assigned after the first player was attached
  // stays unwired.
  wired_ = true;
  // Entry 0 stops on release, entry 1 starts on press.
  auto area = [this](ink::Ref<ink::EventTrigger>& trigger, auto stop, auto start) {
    if (!trigger) return;
    trigger->AddEntry(ink::EventTriggerType::PointerUp, [this, stop](const ink::PointerEvent&) { ForBound(stop); });
    trigger->AddEntry(ink::EventTriggerType::PointerDown, [this, start](const ink::PointerEvent&) { ForBound(start); });
  };
  // The number given to FireStart is the side: -1 for left, 1 for right. Releasing either area
  // calls the same FireEnd.
  area(eventTriggerLeftFire, [](Player& p) { p.FireEnd(); }, [](Player& p) { p.FireStart(-1); });
  area(eventTriggerRightFire, [](Player& p) { p.FireEnd(); }, [](Player& p) { p.FireStart(1); });
  area(eventRun, [](Player& p) { p.RunEnd(); }, [](Player& p) { p.RunStart(); });

  auto button = [this](ink::Ref<ink::Button>& b, auto act) {
    // The connection is stored so that the listener's handle lives as long as the manager.
    if (b) buttonListeners_.push_back(b->AddListener([this, act] { ForBound(act); }));
  };
  button(jump, [](Player& p) { p.Jump(); });
  button(changeWeapon, [](Player& p) { p.ChangeWeapon(); });
  button(reload, [](Player& p) {
    if (p.Gun) p.Gun->Reload();
  });
  button(healthUse, [](Player& p) { p.UseHealthRepair(Player::kHealthRepair); });
  button(grenadeUse, [](Player& p) { p.ThrowGrenade(); });
  button(replaceWeapon, [](Player& p) { p.ReplaceWeapon(); });
}

}  // namespace inkfront
