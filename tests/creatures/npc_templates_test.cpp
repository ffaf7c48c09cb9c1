/*
 * Loads the creature, helicopter and door templates and checks the structure they are built with:
 * components, references and the fixed positions of certain children. The creatures share one
 * table-driven loop, while the helicopter and the door are checked separately because they differ
 * in layout.
 */
#include <gtest/gtest.h>

#include "battle/door_enemy.h"
#include "battle/enemy_spawner_view.h"
#include "battle/register_spawn.h"
#include "creatures/ally.h"
#include "creatures/car.h"
#include "creatures/creature_fixture.h"
#include "creatures/enemy.h"
#include "creatures/enemy_sight.h"
#include "creatures/helicopter.h"
#include "creatures/hostage.h"
#include "creatures/zombie.h"
#include "weapons/gun.h"
#include "weapons/target.h"

namespace inkfront {
namespace {

using test::CreatureWorld;

TEST(NpcTemplates, ValidateAndKeepTheCreatureLayout) {
  CreatureWorld w;
  RegisterSpawnComponents();
  struct Case {
    const char* path;
    bool armed;
    bool sees;
  };
  const Case cases[] = {
      {"Prefabs/Creatures/Enemy", true, true},
      {"Prefabs/Creatures/Ally", true, true},
      {"Prefabs/Creatures/Zombie", false, false},
      {"Prefabs/Creatures/Hostage", false, false},
      {"Prefabs/Creatures/Car", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // Each problem becomes its own non-fatal failure, so one run reports them together instead of
    // stopping at the first.
    for (const auto& problem : ink::SceneLoader::Validate(c.path)) ADD_FAILURE() << problem;
    ink::GameObject* o = ink::SceneLoader::Instantiate(w.world, c.path);
    auto* creature = o->GetComponent<Creature>();
    ASSERT_NE(creature, nullptr);
    // Fatal on purpose: the lines below index children up to 8, which takes at least nine.
    ASSERT_GE(o->ChildCount(), 9);
    EXPECT_EQ(o->GetChild(3)->GetComponent<Target>()->creature.Get(), creature) << "child 3 is the body hit area";
    EXPECT_EQ(o->GetChild(6)->Name(), "Camera Anchor");
    EXPECT_EQ(o->GetChild(8)->Name(), "Bar Anchor");
    EXPECT_EQ(o->GetComponent<Gun>() != nullptr, c.armed);
    bool sight = false;
    // Looks at direct children only, so a sight area nested deeper would not count.
    for (int n = 0; n < o->ChildCount(); ++n) sight = sight || o->GetChild(n)->GetComponent<SightArea>();
    EXPECT_EQ(sight, c.sees);
  }
  for (const char* path : {"Prefabs/Creatures/Helicopter", "Prefabs/Battle/door"})
    for (const auto& problem : ink::SceneLoader::Validate(path)) ADD_FAILURE() << problem;
  ink::GameObject* heli = ink::SceneLoader::Instantiate(w.world, "Prefabs/Creatures/Helicopter");
  EXPECT_NE(heli->GetComponent<Helicopter>(), nullptr);
  EXPECT_EQ(heli->GetComponentInChildren<Creature>(), nullptr) << "a helicopter cannot be hit";
  ink::GameObject* door = ink::SceneLoader::Instantiate(w.world, "Prefabs/Battle/door");
  // The view's reference has to lead to the component on this same door object.
  EXPECT_EQ(door->GetComponent<EnemySpawnerView>()->doorEnemy.Get(), door->GetComponent<DoorEnemy>());
}

}  // namespace
}  // namespace inkfront
