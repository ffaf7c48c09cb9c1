/*
 * Runs a list of tutorial steps for the announced player. Begin settles on the next step that is
 * possible, records baselines such as position, weapon and supply counts, and shows the prompt.
 * Update then compares the player with those baselines through Done and calls Begin for the
 * following step. ShowInput and Pulse adapt the hints to the input device in use. After the last
 * step a closing line runs on its own timer, and the end of the battle hides the panel.
 */
#include "battle/guide/training_guide.h"

#include <cmath>

#include "battle/level.h"
#include "battle/level_text.h"
#include "core/enums.h"
#include "creatures/creature.h"
#include "creatures/player.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/input/input_map.h"
#include "engine/input/input_system.h"
#include "engine/input/key.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/time/clock.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/gameplay_manager.h"
#include "weapons/gun.h"

namespace inkfront {

namespace {

struct NamedAction {
  const char* name;
  GuideAction action;
};
constexpr NamedAction kActions[] = {{"Move", GuideAction::Move},       {"ShootRight", GuideAction::ShootRight},
                                    {"ShootLeft", GuideAction::ShootLeft}, {"Crouch", GuideAction::Crouch},
                                    {"Reload", GuideAction::Reload},   {"Grenade", GuideAction::Grenade},
                                    {"Heal", GuideAction::Heal},       {"PickUp", GuideAction::PickUp}};

constexpr float kMoveDistance = 1.5f;  // world units walked from where the prompt appeared

int Grenades() {
  const auto& g = GameplayManager::User().GrenadeSO;
  return g ? g->Amount : 0;
}

int Meds() {
  const auto& m = GameplayManager::User().MedSo;
  return m ? m->Amount : 0;
}

}  // namespace

bool ParseGuideAction(const std::string& name, GuideAction& out) {
  for (const NamedAction& a : kActions)
    if (name == a.name) {
      out = a.action;
      return true;
    }
  return false;
}

void TrainingGuide::Describe(ink::TypeBuilder<TrainingGuide>& t) {
  t.Field("steps", &TrainingGuide::steps)
      .Field("panel", &TrainingGuide::panel)
      .Field("keyCap", &TrainingGuide::keyCap)
      .Field("prompt", &TrainingGuide::prompt)
      .Field("keyText", &TrainingGuide::keyText)
      .Field("donePrompt", &TrainingGuide::donePrompt)
      .Field("doneSeconds", &TrainingGuide::doneSeconds)
      .Field("minimumSeconds", &TrainingGuide::minimumSeconds)
      .Field("pulseColor", &TrainingGuide::pulseColor);
}

void TrainingGuide::OnEnable() {
  Listen(Creature::EventActiveted, [this](Creature* c) {
    if (auto* p = dynamic_cast<Player*>(c)) {
      player_ = p;
      // A player announced again restarts the current step with fresh baselines, not the whole
      // guide.
      Begin(current_);
    }
  });
}

void TrainingGuide::Start() {
  for (const GuideStep& step : steps) {
    GuideAction action;
    if (!ParseGuideAction(step.action, action))
      ink::Log::Error("training guide '" + Owner().Name() + "': step '" + ink::PrintableText(step.prompt) +
                      "' has action '" + ink::PrintableText(step.action) + "', which is none; it is passed over");
  }
  if (panel) panel->SetActive(false);  // until the player is there
}

void TrainingGuide::Begin(std::size_t index) {
  // Releases the old step's control first; a set pulsing_ would otherwise keep that control
  // pulsing through the next step.
  Pulse(false);
  current_ = index;
  // Steps that cannot be done now, or that name no action, are passed over.
  GuideAction action;
  while (current_ < steps.size() && (!ParseGuideAction(steps[current_].action, action) || !Possible(action))) ++current_;
  shown_ = 0;
  // Forgets the device, so ShowInput below redraws the key cap even when the device is unchanged.
  device_ = -1;
  if (Player* p = player_.Get()) {
    startX_ = p->GetTransform().Position().x;
    const Gun* gun = p->Gun.Get();
    weapon_ = gun ? gun->CurrentWeaponConfig.get() : nullptr;
  }
  // Grenade and Heal count as done when the amount falls below these baselines, say from 3 to 2.
  grenades_ = Grenades();
  meds_ = Meds();
  if (Finished()) {
    SetText(prompt.Get(), LevelText(donePrompt, {prompt.Get()}));
    if (keyCap) keyCap->SetActive(false);
    // Zero or more tells Update that the closing line is running; -1 means it has not begun.
    doneShown_ = 0;
    return;
  }
  if (panel) panel->SetActive(true);
  SetText(prompt.Get(), LevelText(steps[current_].prompt, {prompt.Get()}));
  ShowInput();
}

// Asked only while Begin chooses a step, so running out later does not skip the one shown.
bool TrainingGuide::Possible(GuideAction action) const {
  if (action == GuideAction::Grenade) return Grenades() > 0;
  if (action == GuideAction::Heal) return Meds() > 0;
  return true;
}

bool TrainingGuide::Done(GuideAction action, const Player& player) const {
  const Gun* gun = player.Gun.Get();
  switch (action) {
    // Either direction counts: from x 2, reaching 3.5 or 0.5 is enough.
    case GuideAction::Move: return std::fabs(player.GetTransform().Position().x - startX_) >= kMoveDistance;
    case GuideAction::ShootRight: return gun && gun->IsFire() && player.DirectionWeapon > 0;
    case GuideAction::ShootLeft: return gun && gun->IsFire() && player.DirectionWeapon < 0;
    case GuideAction::Crouch: {
      const StateCreature s = player.CurrentState();
      return s == StateCreature::Crouch_idle || s == StateCreature::Crouch_walk;
    }
    case GuideAction::Reload: return gun && gun->IsReload();
    case GuideAction::Grenade: return Grenades() < grenades_;
    case GuideAction::Heal: return Meds() < meds_;
    case GuideAction::PickUp: return gun && gun->CurrentWeaponConfig.get() != weapon_;
  }
  return false;
}

void TrainingGuide::Update() {
  // Once the battle is over the result table has the screen.
  if (Level::Instance && Level::Instance->BattleEnded()) {
    Pulse(false);
    if (panel && panel->ActiveSelf()) panel->SetActive(false);
    return;
  }
  if (doneShown_ >= 0) {
    // Unscaled time, so the closing line runs out even when game time is stopped.
    doneShown_ += ink::Time::UnscaledDeltaTime();
    if (doneShown_ >= doneSeconds && panel) panel->SetActive(false);
    return;
  }
  Player* p = player_.Get();
  if (!p || Finished()) return;
  shown_ += ink::Time::DeltaTime();
  ShowInput();
  Pulse(true);
  GuideAction action;
  // The result can be ignored: Begin stops only on a step whose action parses.
  ParseGuideAction(steps[current_].action, action);
  // Done must hold once the minimum has passed: with 0.8 s, firing at 0.3 s counts only if the gun
  // still fires then, while a walked distance is measured from the baseline.
  if (Done(action, *p) && shown_ >= minimumSeconds) Begin(current_ + 1);
}

// Redraws only when the device changes. Needs an unfinished guide, as it indexes steps directly.
void TrainingGuide::ShowInput() {
  const ink::InputDevice device = ink::Input::LastDevice();
  if (static_cast<int>(device) == device_) return;
  device_ = static_cast<int>(device);
  const GuideStep& step = steps[current_];
  std::string shown;
  const ink::InputSystem* input = ink::Input::System();
  for (const std::string& name : step.bindings) {
    const ink::ActionBinding* binding = input ? input->Bindings().FindAction(name) : nullptr;
    if (!binding) continue;
    std::string one;
    if (device == ink::InputDevice::Gamepad) {
      if (!binding->gamepadButtons.empty()) one = std::string(ink::GamepadButtonName(binding->gamepadButtons.front()));
    } else if (!binding->keys.empty()) {
      one = ink::KeyName(binding->keys.front());
    }
    if (one.empty()) continue;
    // Bindings without a name for this device add nothing; two names X and Y give X / Y.
    shown += (shown.empty() ? "" : " / ") + one;
  }
  if (device == ink::InputDevice::Gamepad && shown.empty()) shown = step.padText;
  // With touch the control on the screen pulses instead.
  const bool cap = device != ink::InputDevice::Touch && !shown.empty();
  if (keyCap) keyCap->SetActive(cap);
  SetText(keyText.Get(), shown);
}

void TrainingGuide::Pulse(bool on) {
  // None counts as touch, so the control can pulse before any input is known, while ShowInput may
  // show a key as well.
  const bool touch = ink::Input::LastDevice() == ink::InputDevice::Touch ||
                     ink::Input::LastDevice() == ink::InputDevice::None;
  if (ink::Image* image = pulsing_.Get(); image && (!on || !touch)) {
    image->color = pulseFrom_;
    pulsing_ = nullptr;
  }
  if (!on || !touch || Finished() || steps[current_].touchControl.empty()) return;
  if (!pulsing_) {
    // The first image whose object has the name is taken; with no match pulsing_ stays null and
    // the search repeats on the next call.
    for (ink::Image* image : Owner().GetWorld().FindObjectsOfType<ink::Image>(false))
      if (image->Owner().Name() == steps[current_].touchControl) {
        pulsing_ = image;
        pulseFrom_ = image->color;
        break;
      }
  }
  if (ink::Image* image = pulsing_.Get()) {
    const float wave = 0.5f + 0.5f * std::sin(static_cast<float>(ink::Time::RealTime()) * 7.0f);
    // The wave swings between 0 and 1 about every 0.9 s. The alpha peak is at least 0.75: a
    // control at 0.3 rises to 0.75, one at 1 stays at 1.
    image->color = ink::Color::Lerp(pulseFrom_, pulseColor.WithAlpha(std::max(pulseFrom_.a, 0.75f)), wave);
  }
}

}  // namespace inkfront
