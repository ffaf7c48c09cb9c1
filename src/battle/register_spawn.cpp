/*
 * Binds the creature, sight, spawner and door component classes to their string names in the
 * shared component registry.
 */
#include "battle/register_spawn.h"

#include "battle/door_enemy.h"
#include "battle/enemy_spawner_view.h"
#include "battle/spawner.h"
#include "battle/spawner_position.h"
#include "creatures/ally.h"
#include "creatures/car.h"
#include "creatures/enemy.h"
#include "creatures/enemy_activator.h"
#include "creatures/enemy_sight.h"
#include "creatures/helicopter.h"
#include "creatures/hostage.h"
#include "creatures/zombie.h"
#include "engine/audio/audio_source.h"
#include "engine/object/registry.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/animator.h"

namespace inkfront {

void RegisterSpawnComponents() {
  // The registry is held by reference, so the entries land in the one shared instance and outlast
  // this call.
  auto& r = ink::ComponentRegistry::Instance();
  // A new creature kind needs its own line here, since registering a base class adds no entry for
  // the classes derived from it.
  r.Register<Enemy>("Enemy");
  r.Register<Ally>("Ally");
  r.Register<Zombie>("Zombie");
  r.Register<Hostage>("Hostage");
  r.Register<Car>("Car");
  r.Register<Helicopter>("Helicopter");
  r.Register<EnemyActivator>("EnemyActivator");
  r.Register<SightArea>("SightArea");
  r.Register<Spawner>("Spawner");
  r.Register<DoorEnemy>("DoorEnemy");
  r.Register<EnemySpawnerView>("EnemySpawnerView");
  r.Register<SpawnerPosition>("SpawnerPosition");
}

}  // namespace inkfront
