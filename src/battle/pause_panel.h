#pragma once
// PausePanel: how a battle is paused and resumed. The "Pause" action of the bindings (Escape, P,
// the gamepad's Start) toggles the level's pause; losing the window's focus or being minimised
// pauses it (never resumes it: the player comes back to the panel). Nothing pauses once the result
// table is open. The panel's captions follow the language through their text bindings.
#include "engine/object/registry.h"

namespace inkfront {

class PausePanel : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<PausePanel>&) {}

  void Update() override;
  void LateUpdate() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;

 private:
  // Whether the battle was paused when this frame began. The menus' navigator may already have
  // pressed the panel's resume for the same Escape this frame: the key then only makes sure the
  // battle runs, rather than pausing it again.
  bool pausedBefore_ = false;
};

}  // namespace inkfront
