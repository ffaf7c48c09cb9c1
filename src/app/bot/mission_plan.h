#pragma once
// MissionPlan: what a mission asks of the bot. Each mission family has a plan of its own
// (mission_*.cpp) that reads its mission's state and says where the bot should be and what it
// should touch there. The bot fights as in a wave battle and goes about the goal when no enemy is
// in range, or at once when the goal is urgent (firing on the way).
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ink {
class GameObject;
class World;
}  // namespace ink

namespace inkfront {

class Player;
class WeaponSO;

// How much harm a weapon does a minute: what the bot compares weapons by.
float WeaponFirepower(const WeaponSO& weapon);

struct MissionGoal {
  float x = 0;               // where to stand
  float tolerance = 0.3f;    // close enough
  bool urgent = false;       // go even with enemies in range
  bool stay = false;         // once there, hold still: no cover, no backing off (a bomb, an area)
  const ink::GameObject* tap = nullptr;    // once there, tap this world object (a door)
  const ink::GameObject* press = nullptr;  // once there, press this UI button
  const ink::GameObject* shoot = nullptr;  // fire at this object (a roadblock) instead of the nearest enemy
};

class MissionPlan {
 public:
  virtual ~MissionPlan() = default;
  // The goal of this frame; none when its mission is not in the scene or needs nothing now.
  virtual std::optional<MissionGoal> Goal(ink::World& world, const Player& player) = 0;
};

// One plan per mission family, asked in this order (mission_plans.cpp).
std::vector<std::unique_ptr<MissionPlan>> MakeMissionPlans();

}  // namespace inkfront
