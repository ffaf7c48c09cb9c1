#pragma once

namespace inkfront {

// Registers the battle controls' component types (the player kind itself is a battle component).
void RegisterControlComponents();

}  // namespace inkfront
