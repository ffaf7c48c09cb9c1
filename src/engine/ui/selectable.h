#pragma once
// Selectable: the shared part of Button and Toggle: the interactable flag and which pointers hold it.
// A press counts as a click when the same pointer lifts over the control.
#include <vector>

#include "engine/ui/ui_behaviour.h"

namespace ink {

class Selectable : public UiBehaviour {
 public:
  bool interactable = true;

  bool Interactable() const override { return interactable; }
  bool IsPressed() const { return !pressedBy_.empty(); }
  // A press from the keyboard or a gamepad on the focused control: a click, if interactable.
  void Submit() {
    if (IsInteractable()) OnClick();
  }

  void OnUiPress(const PointerEvent& e) override;
  void OnUiRelease(const PointerEvent& e) override;
  void OnUiCancel(const PointerEvent& e) override;
  void OnDisable() override { pressedBy_.clear(); }

 protected:
  virtual void OnClick() = 0;

 private:
  bool Release(int pointerId);
  std::vector<int> pressedBy_;
};

}  // namespace ink
