/*
 * Connects the click of the Button on the same object to the derived class's Clicked; without a
 * Button it logs an error and stays idle.
 */
#include "meta/click_binding.h"

#include "engine/base/log.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"

namespace inkfront {

void ClickBinding::OnEnable() {
  auto* button = Owner().GetComponent<ink::Button>();
  if (!button) {
    ink::Log::Error(TypeName() + " on '" + Owner().Name() + "' needs a Button on the same object");
    return;
  }
  Listen(button->onClick, [this] { Clicked(); });
}

}  // namespace inkfront
