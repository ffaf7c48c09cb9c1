#pragma once
// Toggle: a click flips isOn and raises onValueChanged(isOn). `graphic` (a check mark) is shown
// only while the toggle is on.
#include "engine/object/event.h"
#include "engine/object/game_object.h"
#include "engine/object/registry.h"
#include "engine/ui/selectable.h"

namespace ink {

class Toggle : public Selectable {
 public:
  static void Describe(TypeBuilder<Toggle>& t) {
    t.Field("interactable", &Toggle::interactable).Field("isOn", &Toggle::isOn).Field("graphic", &Toggle::graphic);
  }

  bool isOn = false;
  Ref<GameObject> graphic;
  Event<bool> onValueChanged;

  // Sets the value; raises the event only when it changes and `notify` is set.
  void SetIsOn(bool on, bool notify = true);
  void Start() override { ShowGraphic(); }

 protected:
  void OnClick() override { SetIsOn(!isOn); }

 private:
  void ShowGraphic();
};

}  // namespace ink
