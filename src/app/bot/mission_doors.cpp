/*
 * Scans the world's doors afresh on each call and keeps no state, so a mission plan can ask every
 * frame and adjust the goal it gets back.
 */
#include "app/bot/mission_doors.h"

#include <cmath>

#include "app/bot/mission_plan.h"
#include "creatures/player.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "missions/house/door.h"

namespace inkfront {

std::optional<MissionGoal> OpenDoorGoal(ink::World& world, const Player& player) {
  const float x = player.GetTransform().Position().x;
  const Door* best = nullptr;
  for (const Door* door : world.FindObjectsOfType<Door>()) {
    const auto* box = door->Owner().GetComponent<ink::BoxCollider2D>();
    if (!door->StartIsOpened || door->showObjects.empty() || !box || !box->Enabled()) continue;
    // Only x counts, and a tie keeps the door found first: from x = 4, doors at 1 and 6 are 3 and
    // 2 away, so 6 wins.
    if (!best || std::fabs(door->GetTransform().Position().x - x) < std::fabs(best->GetTransform().Position().x - x))
      best = door;
  }
  if (!best) return std::nullopt;
  MissionGoal goal;
  goal.x = best->GetTransform().Position().x;
  goal.tolerance = 0.3f;
  // The door's collider stands on the ground; its exit sign is well inside it, where a tap lands.
  goal.tap = best->exitIcon ? &best->exitIcon->Owner() : &best->Owner();
  // Still not urgent, so enemies in range come first unless the calling plan sets that flag.
  return goal;
}

}  // namespace inkfront
