/*
 * Pushes its two borders into the shared GameplayMovement on enabling, so the last one enabled
 * wins; the player-only borders stay untouched.
 */
#include "battle/custom_border.h"

#include "battle/gameplay_movement.h"
#include "engine/base/log.h"

namespace inkfront {

void CustomBorder::OnEnable() {
  if (!GameplayMovement::Instance) {
    ink::Log::Error("CustomBorder: the scene has no GameplayMovement to give its borders to");
    return;
  }
  GameplayMovement::Instance->leftBorder = leftBorder;
  GameplayMovement::Instance->rightBorder = rightBorder;
}

}  // namespace inkfront
