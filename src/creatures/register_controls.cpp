/*
 * Enters InputManager in the shared component registry under its own class name.
 */
#include "creatures/register_controls.h"

#include "creatures/input_manager.h"
#include "engine/object/registry.h"

namespace inkfront {

void RegisterControlComponents() { ink::ComponentRegistry::Instance().Register<InputManager>("InputManager"); }

}  // namespace inkfront
