#pragma once
// CanvasGroup: fades and disables a whole branch of the UI. alpha multiplies the colour alpha of
// every graphic on its object and below; interactable=false makes every button, toggle, scroll
// view and joystick below ignore presses (they still block what lies under them);
// blocksRaycasts=false lets presses pass through the branch as if it were not there.
#include "engine/object/component.h"
#include "engine/object/registry.h"

namespace ink {

class CanvasGroup : public Component {
 public:
  static void Describe(TypeBuilder<CanvasGroup>& t) {
    t.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
  }
  float alpha = 1;  // 0..1
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace ink
