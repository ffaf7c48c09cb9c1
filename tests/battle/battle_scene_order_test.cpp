// A battle assembled from the real HUD, spawner, door and ambush templates the way a scene file
// builds it, in either order of objects: the level's totals, its victory, and what still arrives
// once the result table is open.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/registration.h"
#include "battle/air/air_srop_spawner.h"
#include "battle/air/bobmardment.h"
#include "battle/air/helicopter_spawner.h"
#include "battle/door_enemy.h"
#include "battle/gameplay_movement.h"
#include "battle/level.h"
#include "battle/level_fixture.h"
#include "battle/spawner.h"
#include "battle/spawner_fixture.h"
#include "battle/spawner_position.h"
#include "creatures/creature.h"
#include "engine/object/assets.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"
#include "engine/physics/physics_world.h"
#include "meta/game_data.h"
#include "weapons/battle_layers.h"

namespace inkfront::test {
namespace {

enum class Order { HudFirst, HudLast };

// Two door entries (2 and 1 creatures) and one placed entry (1 creature): 4 in all.
std::vector<Wave> DoorWaves() {
  return {Wave{{EnemyEntry(2, 0), EnemyEntry(1, 7)}}, Wave{{EnemyEntry(1, 0)}}};
}

class SceneBattle {
 public:
  explicit SceneBattle(Order order, bool withDoors = true) : dataDir_("inkfront-scene-order-") {
    ink::Assets::SetRoot({});
    RegisterAllComponents();
    LoadGameData();
    GameplayManager::SetCurrentDifficultyType(DifficultyType::Easy);
    ink::PhysicsWorld::Of(world);
    SetupBattleLayers(world);
    world.CreateObject("Movement")->AddComponent<GameplayMovement>();
    // One batch, as a scene load: every object is made and enabled before any of them starts.
    world.BeginBatch();
    if (order == Order::HudFirst) MakeHud();
    ink::GameObject* spawnerObject = world.CreateObject("Enemy Spawner");
    spawner = spawnerObject->AddComponent<Spawner>();
    spawner->waves = DoorWaves();
    spawner->waitingTimeBetweenWaves = 0.5f;
    if (withDoors)
      for (float x : {12.0f, 16.0f}) ink::SceneLoader::Instantiate(world, "Prefabs/Battle/door", nullptr, ink::Vec3{x, 0, 0});
    if (order == Order::HudLast) MakeHud();
    level->instanceEnemy = spawnerObject;
    world.EndBatch();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Tick(1.0f / 60.0f);
  }

  static void Kill(Creature* c) {
    DamagerArgs hit;
    hit.Damage = 100000;
    c->ApplyDamage(hit);
  }

  ink::World world;
  Level* level = nullptr;
  Spawner* spawner = nullptr;

 private:
  void MakeHud() {
    level = ink::SceneLoader::Instantiate(world, "Prefabs/Battle/HUD")->GetComponent<Level>();
  }
  TestDataDir dataDir_;
};

TEST(BattleSceneOrder, DoorEntriesCountAndTheFirstKillDoesNotWinInEitherOrderOfObjects) {
  for (Order order : {Order::HudFirst, Order::HudLast}) {
    SCOPED_TRACE(order == Order::HudFirst ? "HUD before spawner and doors" : "HUD after them");
    SceneBattle b(order);
    b.Frames(2);
    ASSERT_EQ(b.spawner->doorEnemies.size(), 2u);
    EXPECT_EQ(b.spawner->CountTotalEnemy, 4);
    EXPECT_EQ(b.level->countEnemy, 4) << "the level reads the whole total, door entries included";
    ASSERT_FALSE(b.spawner->creatures.empty());
    SceneBattle::Kill(b.spawner->creatures[0].Get());
    EXPECT_EQ(b.level->countEnemy, 3);
    EXPECT_FALSE(b.level->BattleEnded()) << "one kill of four is no victory";
  }
}

TEST(BattleSceneOrder, ADoorEntryWithoutADoorIsADoorProblemAndIsNotSpawned) {
  SceneBattle b(Order::HudFirst, /*withDoors=*/false);
  const std::vector<std::string> problems = b.spawner->DoorProblems();
  ASSERT_EQ(problems.size(), 2u) << "wave 1 entry 1 and wave 2 entry 1";
  EXPECT_NE(problems[0].find("spawner 'Enemy Spawner': wave 1 entry 1"), std::string::npos) << problems[0];
  EXPECT_NE(problems[1].find("wave 2 entry 1"), std::string::npos) << problems[1];
  EXPECT_NE(problems[0].find("no door"), std::string::npos);
  b.spawner->randomLeftTime = b.spawner->randomRightTime = 0;
  b.Frames(120);
  ASSERT_EQ(b.spawner->creatures.size(), 1u) << "only the placed entry";
  EXPECT_FLOAT_EQ(b.spawner->creatures[0]->GetTransform().Position().x, 7);

  SceneBattle withDoors(Order::HudFirst);
  EXPECT_TRUE(withDoors.spawner->DoorProblems().empty());
}

TEST(BattleSceneOrder, AmbushEnemiesCountAmongTheEnemiesLeftAndSpringOnceTheWavesAreFoughtOff) {
  SceneBattle b(Order::HudLast);
  ink::GameObject* ambushObject = b.world.CreateObject("Ambush");
  auto* ambush = ambushObject->AddComponent<SpawnerPosition>();
  ambush->waves = {Wave{{EnemyEntry(2, 1)}}};
  // An ally in an ambush is no enemy to count.
  GeneralInfoWave ally = EnemyEntry(1, 1);
  ally.CreaturePrefab.path = "Prefabs/Creatures/Ally";
  ambush->waves[0].Creatures.push_back(ally);
  EXPECT_EQ(ambush->HostileToCome(), 2);
  b.spawner->randomLeftTime = b.spawner->randomRightTime = 0;
  b.Frames(2);
  EXPECT_EQ(b.level->countEnemy, 6) << "4 from the doors and 2 waiting in the ambush";

  // Every wave enemy but the last falls: the player has not walked into the ambush, which waits.
  b.Frames(120);
  ASSERT_EQ(b.spawner->creatures.size(), 4u);
  for (int n = 0; n < 3; ++n) SceneBattle::Kill(b.spawner->creatures[static_cast<std::size_t>(n)].Get());
  EXPECT_EQ(ambush->HostileToCome(), 2) << "an enemy of the waves still stands";
  // The last one falls: the battle is not won, and the ambush it still waits for comes out.
  SceneBattle::Kill(b.spawner->creatures[3].Get());
  EXPECT_EQ(b.level->countEnemy, 2);
  EXPECT_FALSE(b.level->BattleEnded());
  EXPECT_EQ(ambush->HostileToCome(), 0) << "sprung by itself";
  std::vector<Creature*> ambushers;
  for (Creature* c : b.world.FindObjectsOfType<Creature>())
    if (c->Owner().Parent() == ambushObject && c->Owner().CompareTag("enemy")) ambushers.push_back(c);
  ASSERT_EQ(ambushers.size(), 2u);
  for (Creature* c : ambushers) SceneBattle::Kill(c);
  EXPECT_TRUE(b.level->BattleEnded()) << "the last enemy, from the ambush, wins";
}

TEST(BattleSceneOrder, TheBattleDecidedStopsEverySpawnerOfTheSceneBeforeItsTableOpens) {
  SceneBattle b(Order::HudFirst);
  b.spawner->randomLeftTime = b.spawner->randomRightTime = 2;  // each creature takes 2 s
  ink::GameObject* ambushObject = b.world.CreateObject("Ambush");
  auto* ambush = ambushObject->AddComponent<SpawnerPosition>();
  ambush->waves = {Wave{{EnemyEntry(1, 1)}}};
  b.Frames(70);  // the first creature has been announced and activated
  const std::size_t before = b.spawner->creatures.size();
  ASSERT_GE(before, 1u);
  // One more is on its way in, sent but not yet shown, when the battle is decided.
  auto onItsWay = [&] {
    for (const auto& c : b.spawner->creatures)
      if (c && c->Owner().ActiveSelf() && c->GetTransform().LocalScale().x == 0) return true;
    return false;
  };
  for (int f = 0; f < 600 && !onItsWay(); ++f) b.Frames(1);
  ASSERT_TRUE(onItsWay());
  b.level->ShowResultTable(GameResult::Win, 3);  // a mission's win: the table follows 3 s later
  int shown = 0;
  auto arrivals = Creature::EventActiveted.Subscribe([&shown](Creature*) { ++shown; });
  b.Frames(170);
  arrivals.Disconnect();
  EXPECT_EQ(shown, 0) << "nobody sent in before the result shows up after it";
  ASSERT_FALSE(b.level->TableShown());
  EXPECT_EQ(b.spawner->creatures.size(), before) << "no creature arrives once the battle is decided";
  b.Frames(600);
  ASSERT_TRUE(b.level->TableShown());
  EXPECT_EQ(b.spawner->creatures.size(), before) << "nor under the result table";
  ambush->SpawnCreatures();
  EXPECT_EQ(ambushObject->ChildCount(), 0) << "a disarmed ambush springs no more";
  // A spawner first shown after the result (a door used in the winning step) brings nobody.
  ink::GameObject* late = b.world.CreateObject("Late Spawner");
  late->SetActive(false);
  auto* lateSpawner = late->AddComponent<Spawner>();
  lateSpawner->waves = {Wave{{EnemyEntry(2, 1)}}};
  late->SetActive(true);
  b.Frames(600);
  int active = 0;
  for (const auto& c : lateSpawner->creatures) active += c && c->Owner().ActiveSelf();
  EXPECT_EQ(active, 0) << "no creature of a spawner shown after the result comes on";
}

TEST(BattleSceneOrder, TheBattleDecidedEndsAirDropsStrikesRaidsAndTheirWarningsBeforeItsTableOpens) {
  SceneBattle b(Order::HudFirst);
  auto place = [&](const char* path) { return ink::SceneLoader::Instantiate(b.world, path); };
  auto* drops = place("Prefabs/Battle/air drops")->GetComponentInChildren<AirSropSpawner>(true);
  auto* strike = place("Prefabs/Battle/bombardment")->GetComponentInChildren<Bobmardment>(true);
  auto* raids = place("Prefabs/Battle/helicopter raids")->GetComponentInChildren<HelicopterSpawner>(true);
  ASSERT_TRUE(drops && strike && raids && strike->notif && raids->Text);
  drops->randomLeftTime = drops->randomRightTime = 0.3f;  // a crate every 1.3 s
  strike->randomLeftTime = strike->randomRightTime = 4;  // warned from 2 s, falling at 4 s
  raids->randomLeftTime = raids->randomRightTime = 1.5f;
  int crates = 0, salvos = 0, raidCount = 0;
  auto c = AirSropSpawner::EventDropped.Subscribe([&](AirType) { ++crates; });
  auto s = Bobmardment::EventSalvo.Subscribe([&](std::int32_t) { ++salvos; });
  auto r = HelicopterSpawner::EventRaid.Subscribe([&] { ++raidCount; });
  b.Frames(170);  // 2.8 s: the strike's warning is up, a crate announced
  ASSERT_GE(crates, 1);
  ASSERT_GE(raidCount, 1);
  ASSERT_EQ(salvos, 0);
  ASSERT_TRUE(strike->notif->ActiveSelf()) << "the strike's warning shows";
  b.level->ShowResultTable(GameResult::Win, 3);  // the last kill: the table follows 3 s later
  const int cratesAtTable = crates, raidsAtTable = raidCount;
  b.Frames(1200);
  ASSERT_TRUE(b.level->TableShown());
  EXPECT_EQ(crates, cratesAtTable) << "no crate falls after the last kill, not even one announced";
  EXPECT_EQ(salvos, 0) << "the strike that was being announced never falls";
  EXPECT_EQ(raidCount, raidsAtTable);
  EXPECT_FALSE(strike->notif->ActiveSelf()) << "its warning went with it";
  c.Disconnect();
  s.Disconnect();
  r.Disconnect();
}

}  // namespace
}  // namespace inkfront::test
