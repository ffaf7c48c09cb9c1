#pragma once
// What the house controllers share about going from floor to floor: moving the creatures that
// travel with the player through a door, and which floors are open air.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/object/ref.h"

namespace inkfront {

class Creature;
class Spawner;
struct EnterExitPoint;

// Puts every creature of `creatures` that still exists, is alive and `travels` at the door's exit,
// on the ground; the others stay where they are.
void MoveThroughDoor(const std::vector<ink::Ref<Creature>>& creatures, const EnterExitPoint& point,
                     const std::function<bool(const Creature&)>& travels);

// A floor named "roof" or "the_outside" has no walls for blood to stain. The hostage house
// compares without regard to letter case.
bool IsOpenAirFloor(std::string_view key, bool ignoreCase);

// The enemies a spawner brings in all: its running total, or, before its object was ever shown,
// what its waves add up to at this difficulty (a spawner not yet shown reads 0).
std::int32_t KillsToClear(const Spawner& spawner);

}  // namespace inkfront
