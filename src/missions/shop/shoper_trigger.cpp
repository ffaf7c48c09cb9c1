#include "missions/shop/shoper_trigger.h"

#include "creatures/player.h"
#include "engine/physics/collider2d.h"

namespace inkfront {

ink::Event<ShoperType, Player*, bool> ShoperTrigger::eventOnTriggered;

void ShoperTrigger::OnTriggerEnter2D(ink::Collider2D& other) { Send(other, true); }
void ShoperTrigger::OnTriggerExit2D(ink::Collider2D& other) { Send(other, false); }

void ShoperTrigger::Send(ink::Collider2D& other, bool entered) {
  // The player's own body, not its hit areas: one notice per visit.
  auto* player = other.Owner().GetComponent<Player>();
  if (!player) return;
  eventOnTriggered(thisShoperType, player, entered);
}

}  // namespace inkfront
