/*
 * Stores the toggle's value and updates its graphic before listeners hear of a change.
 */
#include "engine/ui/toggle.h"

namespace ink {

void Toggle::SetIsOn(bool on, bool notify) {
  const bool changed = on != isOn;
  isOn = on;
  ShowGraphic();
  if (changed && notify) onValueChanged(isOn);
}

void Toggle::ShowGraphic() {
  if (graphic) graphic->SetActive(isOn);
}

}  // namespace ink
