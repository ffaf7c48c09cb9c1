#pragma once

namespace inkfront {

// Registers every component type the scenes and templates may name: the engine's and the game's.
void RegisterAllComponents();

}  // namespace inkfront
