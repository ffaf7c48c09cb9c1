/*
 * Holds the small rules the house components share: who passes a door, which floor keys mean open
 * air, and how many deaths clear a spawner.
 */
#include "missions/house/floor_passage.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "battle/spawner.h"
#include "creatures/player.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "missions/house/enter_exit_point.h"

namespace inkfront {

void MoveThroughDoor(const std::vector<ink::Ref<Creature>>& creatures, const EnterExitPoint& point,
                     const std::function<bool(const Creature&)>& travels) {
  for (const ink::Ref<Creature>& c : creatures) {
    // The reference and the state are tested first, so `travels` is called only with a creature
    // that exists and is not dead.
    if (!c || c->CurrentState() == StateCreature::Dead || !travels(*c)) continue;
    c->Teleport(point.Exit);
  }
}

bool IsOpenAirFloor(std::string_view key, bool ignoreCase) {
  std::string k(key);
  if (ignoreCase) std::transform(k.begin(), k.end(), k.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return k == "roof" || k == "the_outside";
}

// A running total of 0 with waves adding up to 12 gives 12; a running total of 15 gives 15.
std::int32_t KillsToClear(const Spawner& spawner) { return std::max(spawner.CountTotalEnemy, spawner.countTotalEnemy()); }

}  // namespace inkfront
