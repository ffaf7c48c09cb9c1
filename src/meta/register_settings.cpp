/*
 * Makes the settings and rating components known to the shared component registry under their
 * class names.
 */
#include "meta/register_settings.h"

#include "engine/object/registry.h"
#include "meta/rate_manager.h"
#include "meta/settings.h"

namespace inkfront {

void RegisterSettingsComponents() {
  auto& r = ink::ComponentRegistry::Instance();
  r.Register<Settings>("Settings");
  r.Register<RateManager>("RateManager");
}

}  // namespace inkfront
