/*
 * Checks where wave creatures appear and which doors react to them. Each test builds a fresh
 * battle, fills in the waves by hand and then runs frames, since spawning begins with the first
 * frame. An entry at x zero is sent to one of the registered doors, while another x is an explicit
 * place that leaves door lamps alone. The last test covers the other way to spawn: a row of
 * creatures set off when an activator enters a trigger area.
 */
#include <gtest/gtest.h>

#include "meta/game_data.h"

#include "battle/door_enemy.h"
#include "battle/enemy_spawner_view.h"
#include "battle/register_spawn.h"
#include "battle/spawner.h"
#include "battle/spawner_fixture.h"
#include "battle/spawner_position.h"
#include "core/item_repository.h"
#include "creatures/creature_fixture.h"
#include "creatures/enemy.h"
#include "creatures/enemy_activator.h"
#include "engine/base/log.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "meta/gameplay_manager.h"

namespace inkfront {
namespace {

using test::CreatureWorld;

GeneralInfoWave Entry(std::int32_t amount, float x, bool armed = true) { return test::EnemyEntry(amount, x, armed); }

// The base has already made the player and the spawner when a door is added. A door registers as
// it is instantiated, so no frame is needed before doorEnemies is read.
struct DoorBattle : test::SpawnerBattle {
  EnemySpawnerView* AddDoor(float x) {
    ink::GameObject* door = ink::SceneLoader::Instantiate(w.world, "Prefabs/Battle/door", nullptr, ink::Vec3{x, 3, 0});
    return door->GetComponent<EnemySpawnerView>();
  }
  // The lamp's colour is its sprite name, so states are told apart by comparing strings.
  static std::string Lamp(const EnemySpawnerView* v) { return v->spriteRenderer->sprite; }
};

TEST(SpawnerDoors, EntriesAtXZeroLeaveARandomDoorAndOnlyThatDoorSignals) {
  DoorBattle b;
  EnemySpawnerView* left = b.AddDoor(-7);
  EnemySpawnerView* right = b.AddDoor(9);
  ASSERT_EQ(b.spawner->doorEnemies.size(), 2u);
  EXPECT_EQ(left->doorEnemy->PointExit, (ink::Vec3{-7, 0, 0})) << "on the ground below the door";
  b.spawner->waves = {Wave{{Entry(1, 0)}}};
  // Equal bounds turn the random delay into a fixed 0.5 s.
  b.spawner->randomLeftTime = b.spawner->randomRightTime = 0.5f;
  // Read before the first frame, while no creature can have changed the lamp yet.
  const std::string idle = DoorBattle::Lamp(left);
  b.w.Frames(3);
  ASSERT_EQ(b.spawner->creatures.size(), 1u);
  const ink::Vec3 at = b.spawner->creatures[0]->GetTransform().Position();
  ASSERT_TRUE(at == left->doorEnemy->PointExit || at == right->doorEnemy->PointExit);
  // The door is picked at random, so the test works out which one was used from the sign of x: the
  // doors stand at -7 and 9.
  EnemySpawnerView* used = at.x < 0 ? left : right;
  EnemySpawnerView* other = at.x < 0 ? right : left;
  EXPECT_EQ(DoorBattle::Lamp(used), used->doorRed) << "red while the enemy is on its way";
  EXPECT_EQ(DoorBattle::Lamp(other), idle);
  b.w.Frames(66);  // 1.1 s: yellow for half a second
  EXPECT_EQ(DoorBattle::Lamp(used), used->doorYellow);
}

TEST(SpawnerDoors, ADoorViewIgnoresCreaturesFromAnExplicitPlace) {
  DoorBattle b;
  EnemySpawnerView* door = b.AddDoor(6);
  // 6.5 is half a unit from the door at 6, so being near a door is not enough to make it signal.
  b.spawner->waves = {Wave{{Entry(2, 6.5f)}}};
  const std::string idle = DoorBattle::Lamp(door);
  b.w.Frames(3);
  EXPECT_EQ(b.spawner->creatures.size(), 2u);
  EXPECT_EQ(DoorBattle::Lamp(door), idle);
}

// The bad entry comes first in the wave, so the single creature at the end shows that skipping it
// does not stop the entries after it. The totals are 2 + 1 = 3 for the door entry, and 1 where the
// two unarmed enemies are left out.
TEST(SpawnerDoors, UnspawnableEntriesAreLoggedWithTheSpawnerAndSkippedAndOnlyDoorEntriesStayInTheTotal) {
  struct Case {
    const char* name;
    GeneralInfoWave bad;
    const char* error;
    std::int32_t total;
  };
  // A door entry still counts: doors may register after the spawner's totals are read, and
  // `validate` reports a scene that has none.
  const Case cases[] = {
      {"at a door with no door", Entry(2, 0), "is placed at a door but no door is registered", 3},
      {"without a weapon", Entry(2, 5, false), "has no weapon for this difficulty", 1},
  };
  for (const auto& c : cases) {
    // The log is shared by the cases; a message left from one could satisfy the checks of the
    // next.
    ink::Log::Clear();
    DoorBattle b;
    b.spawner->waves = {Wave{{c.bad, Entry(1, 5)}}};
    b.w.Frames(3);
    EXPECT_TRUE(ink::Log::Contains("spawner 'Enemy Spawner': entry", ink::LogLevel::Error)) << c.name;
    EXPECT_TRUE(ink::Log::Contains(c.error, ink::LogLevel::Error)) << c.name;
    EXPECT_EQ(b.spawner->CountTotalEnemy, c.total) << c.name;
    EXPECT_EQ(b.spawner->creatures.size(), 1u) << c.name;
  }
  ink::Log::Clear();
}

// The false case has the same area and the same movement but an activator switched off, and must
// spawn nothing.
TEST(SpawnerPositionRow, AnActivatorLinesTheGroupUpOnceOnTheGroundBelowTheArea) {
  struct Case {
    bool activated;
    OffsetType side;
    int expected;
  };
  const Case cases[] = {{true, OffsetType::right, 3}, {true, OffsetType::left, 3}, {false, OffsetType::right, 0}};
  for (const auto& c : cases) {
    DoorBattle b;
    ink::GameObject* place = b.w.world.CreateObject("Ambush");
    place->GetTransform().SetPosition({10, 1, 0});  // as the levels place it: the area stands on the ground
    place->AddComponent<ink::BoxCollider2D>()->SetTrigger(true);
    auto* row = place->AddComponent<SpawnerPosition>();
    row->waves = {Wave{{Entry(3, 1)}}};
    row->OffsetType = c.side;
    row->startDirection = 1;
    row->IsMovable = false;
    ink::GameObject* sensor = b.w.world.CreateObject("Activator");
    sensor->GetTransform().SetPosition({30, 0, 0});
    // The sensor carries a body so that its overlap with the area is noticed; a kinematic one
    // stays where the test puts it instead of falling.
    sensor->AddComponent<ink::Rigidbody2D>()->SetBodyType(ink::BodyType::Kinematic);
    sensor->AddComponent<ink::BoxCollider2D>()->SetTrigger(true);
    sensor->AddComponent<EnemyActivator>()->IsActivated = c.activated;
    // With the sensor 20 units away nothing may appear, which rules out spawning at start.
    b.w.Frames(2);
    EXPECT_EQ(place->ChildCount(), 0);
    sensor->GetTransform().SetPosition({10, 1, 0});
    b.w.Frames(3);
    ASSERT_EQ(place->ChildCount(), c.expected);
    // Starts at the area's own x, so the first creature must also stand 2 to 5 units from it.
    float previous = 10;
    for (int n = 0; n < place->ChildCount(); ++n) {
      auto* creature = place->GetChild(n)->GetComponent<Creature>();
      // The side serves as a sign: to the left, a creature at 7 after 10 gives (7 - 10) * -1 = 3,
      // so one range fits both directions.
      const float step = (creature->GetTransform().Position().x - previous) * static_cast<float>(c.side);
      EXPECT_GE(step, 2 - 1e-4f);
      EXPECT_LE(step, 5 + 1e-4f);
      EXPECT_FALSE(creature->IsMovable());
      EXPECT_EQ(creature->GetTransform().Position().y, 0) << "on the ground, not at the area's height";
      previous = creature->GetTransform().Position().x;
    }
    if (c.activated) {
      EXPECT_FALSE(place->GetComponent<ink::BoxCollider2D>()->Enabled()) << "it cannot fire again";
      // The sensor leaves and enters again, because a fresh entry is what would set off an area
      // that was still enabled.
      sensor->GetTransform().SetPosition({30, 0, 0});
      b.w.Frames(2);
      sensor->GetTransform().SetPosition({10, 0, 0});
      b.w.Frames(2);
      EXPECT_EQ(place->ChildCount(), c.expected);
    }
  }
}

}  // namespace
}  // namespace inkfront
