/*
 * Recognises the player's body by a Player component on the collider's own object.
 */
#include "missions/player_body.h"

#include "creatures/player.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"

namespace inkfront {

bool IsPlayerBody(const ink::Collider2D& collider) { return collider.Owner().GetComponent<Player>() != nullptr; }

}  // namespace inkfront
