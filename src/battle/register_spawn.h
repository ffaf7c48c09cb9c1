#pragma once
// Registers the computer-driven creature kinds, the helicopter, the enemy activator, the spawners
// and the doors with the component registry.

namespace inkfront {

void RegisterSpawnComponents();

}  // namespace inkfront
