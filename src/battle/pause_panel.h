#pragma once
// PausePanel: how a battle is paused and resumed. The "Pause" action of the bindings (Escape, P,
// the gamepad's Start) toggles the level's pause; losing the window's focus or being minimised
// pauses it (never resumes it: the player comes back to the panel). It also keeps the panel's
// texts ("Paused", restart, menu) in the current language. Nothing pauses once the result table
// is open.
#include "engine/object/registry.h"

namespace ink {
class Text;
}

namespace inkfront {

class PausePanel : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<PausePanel>& t);

  ink::Ref<ink::Text> title, restartLabel, menuLabel;

  void OnEnable() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;

  // Pauses or resumes the level, as the pause key does.
  static void Toggle();

 private:
  void Translate();
};

}  // namespace inkfront
