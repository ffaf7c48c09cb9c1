/*
 * Derives the drawn colour without changing the stored one; non-interactable is tested first, so
 * such a control never darkens.
 */
#include "engine/ui/graphic.h"

#include "engine/object/game_object.h"
#include "engine/ui/selectable.h"

namespace ink {

Color Graphic::DrawColor(float groupAlpha) const {
  Color c = color;
  c.a *= groupAlpha;
  if (const auto* s = Owner().GetComponent<Selectable>()) {
    if (!s->IsInteractable()) c.a *= 0.5f;
    else if (s->IsPressed()) c = {c.r * 0.8f, c.g * 0.8f, c.b * 0.8f, c.a};
  }
  return c;
}

}  // namespace ink
