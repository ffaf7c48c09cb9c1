#pragma once
// Prepares a world to run the game's scenes: presentation (input, physics, audio, rendering, UI),
// the battle layers, the managers that live for the whole run (translations, and for the program
// the save file), and loading scenes by name. The program, the benchmarks and the end-to-end tests
// all start from here.
namespace ink {
class World;
}

namespace inkfront {

struct GameWorldOptions {
  // The save manager joins the persistent scene: the profile is read from "Save.json" in the data
  // folder now, before any scene shows it, and written back on pause, focus loss and quit. Off
  // for tests and benchmarks, which must not touch the player's files.
  bool keepProfile = false;
};

// The item catalogue and the start profile (LoadGameData) must be loaded first.
void PrepareGameWorld(ink::World& world, const GameWorldOptions& options = {});

}  // namespace inkfront
