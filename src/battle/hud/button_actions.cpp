/*
 * On a click, runs the bound calls in list order; one that fails is logged and those after it
 * still run.
 */
#include "battle/hud/button_actions.h"

#include "engine/base/log.h"
#include "engine/ui/button.h"

namespace inkfront {

void ButtonActions::OnEnable() {
  auto* b = Owner().GetComponent<ink::Button>();
  // Without a Button there is no click to subscribe to.
  if (!b) {
    ink::Log::Error("ButtonActions on '" + Owner().Name() + "' needs a Button");
    return;
  }
  Listen(b->onClick, [this] {
    for (const ink::MethodCall& call : actions)
      if (!call()) ink::Log::Error("button '" + Owner().Name() + "': no operation '" + call.method + "' on its target");
  });
}

}  // namespace inkfront
