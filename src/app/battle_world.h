#pragma once
// Prepares a world to run the game's scenes: presentation (input, physics, audio, rendering, UI),
// the battle layers, the translations that live for the whole run, and loading scenes by name.
// The program, the benchmarks and the end-to-end tests all start from here.
namespace ink {
class World;
}

namespace inkfront {

void PrepareGameWorld(ink::World& world);

}  // namespace inkfront
