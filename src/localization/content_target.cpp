/*
 * Sets a referenced rectangle's height and does nothing without a target.
 */
#include "localization/content_target.h"

#include "engine/ui/ui_rect.h"

namespace inkfront {

void ContentTarget::ChangePos() {
  if (target) target->anchoredPosition = {target->anchoredPosition.x, posY};
}

}  // namespace inkfront
