/*
 * Subscribes to the sibling Button's click when enabled, then resolves the target and component
 * afresh on each call, so changed fields take effect at the next click.
 */
#include "engine/ui/button_call.h"

#include "engine/base/log.h"
#include "engine/ui/button.h"

namespace ink {

void ButtonCall::OnEnable() {
  auto* button = Owner().GetComponent<Button>();
  if (!button) {
    Log::Error("ButtonCall on '" + Owner().Name() + "' needs a Button");
    return;
  }
  Listen(button->onClick, [this] { Call(); });
}

bool ButtonCall::Call() {
  GameObject* on = target ? target.Get() : &Owner();
  for (const auto& c : on->Components()) {
    if (c->TypeName() != component) continue;
    // The first type match settles the result; later components of that type are not tried.
    if (c->CallMethod(method)) return true;
    Log::Error("ButtonCall on '" + Owner().Name() + "': " + component + " has no operation '" + method + "'");
    return false;
  }
  Log::Error("ButtonCall on '" + Owner().Name() + "': no " + component + " on '" + on->Name() + "'");
  return false;
}

}  // namespace ink
