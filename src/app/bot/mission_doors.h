#pragma once
// Going through a house with the bot: the open door of the floor it is on, to walk up to and tap.
#include <optional>

namespace ink {
class World;
}

namespace inkfront {

class Player;
struct MissionGoal;

// The nearest open door in play that leads somewhere, as a goal to walk to and tap; none when
// every door in play is shut (the floor is still being fought) or cleared.
std::optional<MissionGoal> OpenDoorGoal(ink::World& world, const Player& player);

}  // namespace inkfront
