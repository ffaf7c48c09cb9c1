/*
 * Takes the door's x as exit point, then adds the door to each spawner found.
 */
#include "battle/door_enemy.h"

#include "battle/spawner.h"
#include "engine/object/world.h"

namespace inkfront {

void DoorEnemy::Awake() {
  PointExit = {GetTransform().Position().x, 0, 0};
  for (Spawner* spawner : Owner().GetWorld().FindObjectsOfType<Spawner>()) spawner->AddDoor(this);
}

}  // namespace inkfront
