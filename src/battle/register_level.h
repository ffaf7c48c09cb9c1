#pragma once

namespace inkfront {

// Registers the level controller's and the battle HUD's component types.
void RegisterLevelComponents();

}  // namespace inkfront
