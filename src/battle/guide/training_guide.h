#pragma once
// TrainingGuide: the training level teaches by doing. It shows one short prompt at a time (move,
// shoot right, shoot left, crouch, reload, throw a grenade, heal, pick a weapon up), each until
// the player has done it, with the key or gamepad button that does it, or, while touch is the
// input in use, the on-screen control that does it pulsing. A step the player cannot do (no
// grenade or med-kit left) is passed over, and the guide steps aside when the battle ends. The
// steps are data:
//   { "action": "ShootRight", "prompt": "guide_shoot_right", "bindings": ["FireRight"],
//     "touchControl": "Fire Right Area" }
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/object/fields.h"
#include "engine/object/registry.h"

namespace ink {
class Image;
class Text;
}  // namespace ink

namespace inkfront {

class Player;

enum class GuideAction { Move, ShootRight, ShootLeft, Crouch, Reload, Grenade, Heal, PickUp };

struct GuideStep {
  std::string action;                 // a GuideAction by name
  std::string prompt;                 // translation key
  std::vector<std::string> bindings;  // input actions whose first key and pad button are shown
  std::string padText;                // shown for the gamepad when the bindings name no button
  std::string touchControl;           // name of the on-screen control that pulses for touch
  static void Describe(ink::FieldList<GuideStep>& f) {
    f.Field("action", &GuideStep::action)
        .Field("prompt", &GuideStep::prompt)
        .Field("bindings", &GuideStep::bindings)
        .Field("padText", &GuideStep::padText)
        .Field("touchControl", &GuideStep::touchControl);
  }
};

// The action named `name`; false for a name that is none.
bool ParseGuideAction(const std::string& name, GuideAction& out);

class TrainingGuide : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<TrainingGuide>& t);

  std::vector<GuideStep> steps;
  ink::Ref<ink::GameObject> panel, keyCap;
  ink::Ref<ink::Text> prompt, keyText;
  std::string donePrompt = "guide_done";
  float doneSeconds = 3;                     // the closing line stays this long
  float minimumSeconds = 0.8f;               // a prompt never flashes past
  ink::Color pulseColor{0.95f, 0.7f, 0.2f, 1};

  void OnEnable() override;
  void Start() override;
  void Update() override;

  // The step shown now (steps.size() once all are done).
  std::size_t Current() const { return current_; }
  bool Finished() const { return current_ >= steps.size(); }

 private:
  void Begin(std::size_t index);
  bool Done(GuideAction action, const Player& player) const;
  bool Possible(GuideAction action) const;
  void ShowInput();
  void Pulse(bool on);

  ink::Ref<Player> player_;
  std::size_t current_ = 0;
  float shown_ = 0;
  float doneShown_ = -1;
  float startX_ = 0;
  int grenades_ = 0, meds_ = 0;
  const void* weapon_ = nullptr;
  ink::Ref<ink::Image> pulsing_;
  ink::Color pulseFrom_;
  int device_ = -1;
};

}  // namespace inkfront
