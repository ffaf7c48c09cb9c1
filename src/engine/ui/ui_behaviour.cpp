/*
 * Decides whether a component may respond by checking CanvasGroups from its owner up to the
 * nearest Canvas, whose own groups count too.
 */
#include "engine/ui/ui_behaviour.h"

#include "engine/object/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

namespace ink {

bool UiBehaviour::IsInteractable() const {
  if (!Interactable()) return false;
  for (const GameObject* o = OwnerPtr(); o; o = o->Parent()) {
    for (const CanvasGroup* g : o->GetComponents<CanvasGroup>())
      if (g->IsActiveAndEnabled() && !g->interactable) return false;
    if (o->GetComponent<Canvas>()) break;
  }
  return true;
}

}  // namespace ink
