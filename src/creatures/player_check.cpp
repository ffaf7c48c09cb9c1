/*
 * Decides by runtime type, so a null movable yields false.
 */
#include "creatures/player_check.h"

#include "creatures/player.h"

namespace inkfront {

bool IsPlayerMovable(const IMovable* movable) { return dynamic_cast<const Player*>(movable) != nullptr; }

}  // namespace inkfront
