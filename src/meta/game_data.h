#pragma once
// The game's data, loaded once at start-up before any scene: the item catalogue (which publishes
// itself), the start profile made current, and the catalogue's looks on the skeletons.
#include <string>

namespace inkfront {

class ItemRepository;

// False (with every problem logged, naming its file) when the catalogue or the start profile
// cannot be read; the game can still run scenes that need neither.
bool LoadGameData();
ItemRepository* GameCatalogue();

}  // namespace inkfront
