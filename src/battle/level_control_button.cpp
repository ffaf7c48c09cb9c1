/*
 * Connects the button on the same object to a Level operation named by a string; the level is
 * looked up at each click, and without one the click does nothing.
 */
#include "battle/level_control_button.h"

#include "battle/level.h"
#include "engine/base/log.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"

namespace inkfront {

void LevelControlButton::OnEnable() {
  auto* b = Owner().GetComponent<ink::Button>();
  if (!b) {
    ink::Log::Error("LevelControlButton on '" + Owner().Name() + "' needs a Button");
    return;
  }
  Listen(b->onClick, [this] {
    if (Level::Instance && !Level::Instance->CallMethod(method))
      ink::Log::Error("Level has no operation '" + method + "'");
  });
}

}  // namespace inkfront
