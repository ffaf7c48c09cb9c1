/*
 * Tells a spawner to release its creatures when its collider enters this area, as long as
 * IsActivated is set.
 */
#include "creatures/enemy_activator.h"

#include "battle/spawner_position.h"
#include "engine/physics/collider2d.h"

namespace inkfront {

void EnemyActivator::OnTriggerEnter2D(ink::Collider2D& other) {
  auto* spawner = other.Owner().GetComponent<SpawnerPosition>();
  if (spawner && IsActivated) spawner->SpawnCreatures();
}

}  // namespace inkfront
