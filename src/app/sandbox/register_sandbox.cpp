/*
 * Registers the sandbox components with the engine's registry under string names equal to their
 * class names; a scene that names one of them needs this call made before it loads.
 */
#include "app/sandbox/register_sandbox.h"

#include "app/sandbox/sandbox_controls.h"
#include "app/sandbox/skirmisher.h"
#include "app/sandbox/preview_tour.h"
#include "app/sandbox/soldier_parade.h"
#include "app/sandbox/trigger_light.h"
#include "engine/object/registry.h"

namespace inkfront {

void RegisterSandboxComponents() {
  auto& r = ink::ComponentRegistry::Instance();
  r.Register<TriggerLight>("TriggerLight");
  r.Register<SandboxControls>("SandboxControls");
  r.Register<SoldierParade>("SoldierParade");
  r.Register<PreviewTour>("PreviewTour");
  r.Register<Skirmisher>("Skirmisher");
}

}  // namespace inkfront
