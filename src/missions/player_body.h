#pragma once
// Whether a collider is the player's own body and not one of its hit areas, so that a mission's
// trigger area hears one entry and one exit per visit of the player.
namespace ink {
class Collider2D;
}

namespace inkfront {

bool IsPlayerBody(const ink::Collider2D& collider);

}  // namespace inkfront
