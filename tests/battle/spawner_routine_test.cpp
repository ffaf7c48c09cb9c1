/*
 * Checks when a spawner makes, announces and activates its creatures, and how gates, pauses,
 * stopping and disabling affect that. SpawnBattle counts announcements and activations separately
 * while the tests advance game time by hand. Waves and settings go onto the spawner before the
 * first tick, because its routine starts there. A wave has to pass its gate and then its pause
 * before countWave moves on, even when it spawns nothing.
 */
#include <gtest/gtest.h>

#include "battle/spawner_fixture.h"

#include "battle/register_spawn.h"
#include "battle/spawner.h"
#include "core/item_repository.h"
#include "creatures/creature_fixture.h"
#include "creatures/enemy.h"
#include "meta/gameplay_manager.h"

namespace inkfront {
namespace {

using test::CreatureWorld;

// The default x is an explicit place, so these battles need no door.
GeneralInfoWave Entry(std::int32_t amount, float x = 5) { return test::EnemyEntry(amount, x); }

struct SpawnBattle : test::SpawnerBattle {
  SpawnBattle() {
    subs.push_back(spawner->EventSpawned.Subscribe([this](Creature*) { ++spawned; }));
    subs.push_back(Creature::EventForDoor.Subscribe([this](Creature*) { ++announced; }));
  }
  ~SpawnBattle() {
    for (auto& s : subs) s.Disconnect();  // the events are class-wide and outlive this battle
  }
  void Seconds(float s) {
    // The small margin absorbs the rounding of summed floats, which could otherwise add a tick.
    // Seconds(0.1f) runs exactly two.
    for (float t = 0; t < s - 1e-4f; t += 0.05f) w.world.Tick(0.05f);
  }
  int spawned = 0;
  int announced = 0;
  std::vector<ink::Connection> subs;
};

// Without a delay, announcement and activation fall in the same frame for all three creatures.
// With one, they drift apart: the first creature is announced on the second frame and activated
// later, which the part after the loop measures.
TEST(SpawnerRoutine, DelaysDecideWhenCreaturesAreAnnouncedAndActivated) {
  struct Case {
    const char* name;
    float delay;
    int announcedAfterOneFrame, spawnedAfterOneFrame;
    int announcedAfterTwoFrames, spawnedAfterTwoFrames;
  };
  const Case cases[] = {
      {"no delay: the whole wave within the first frame", 0, 3, 3, 3, 3},
      {"half a second: made and announced on the next frame", 0.5f, 0, 0, 1, 0},
  };
  for (const auto& c : cases) {
    SpawnBattle b;
    b.spawner->waves = {Wave{{Entry(3)}}};
    b.spawner->randomLeftTime = b.spawner->randomRightTime = c.delay;
    b.w.world.Tick(0.05f);
    EXPECT_EQ(b.announced, c.announcedAfterOneFrame) << c.name;
    EXPECT_EQ(b.spawned, c.spawnedAfterOneFrame) << c.name;
    b.w.world.Tick(0.05f);
    EXPECT_EQ(b.announced, c.announcedAfterTwoFrames) << c.name;
    EXPECT_EQ(b.spawned, c.spawnedAfterTwoFrames) << c.name;
  }
  SpawnBattle b;
  b.spawner->waves = {Wave{{Entry(1)}}};
  b.spawner->randomLeftTime = b.spawner->randomRightTime = 0.5f;
  b.Seconds(0.1f);
  ASSERT_EQ(b.announced, 1);
  // The announcement came on the second tick, at 0.1 s. This brings the clock to 1.0 s, only 0.9 s
  // after it; the next 0.2 s cross the full second.
  b.Seconds(0.9f);
  EXPECT_EQ(b.spawned, 0) << "activated a whole second after the announcement";
  b.Seconds(0.2f);
  EXPECT_EQ(b.spawned, 1);
  EXPECT_EQ(b.spawner->CountEnemySpawned, 1);
}

TEST(SpawnerRoutine, GateAndPauseFollowEveryWaveEvenAnEmptyOne) {
  SpawnBattle b;
  b.spawner->waves = {Wave{{Entry(0)}}, Wave{{Entry(2)}}};
  b.spawner->waitingTimeBetweenWaves = 2;
  b.spawner->isNextWave = false;
  // Longer than the 2 s pause, so the pause cannot have been running behind the closed gate.
  b.Seconds(3);
  EXPECT_EQ(b.spawner->countWave, 0) << "the closed gate holds the empty first wave";
  EXPECT_FALSE(b.spawner->flag) << "an empty wave is not announced";
  b.spawner->isNextWave = true;
  // Counted from the opening of the gate: 1.9 s is still inside the 2 s pause, and 0.3 s more ends
  // it.
  b.Seconds(1.9f);
  EXPECT_EQ(b.spawned, 0);
  b.Seconds(0.3f);
  EXPECT_EQ(b.spawner->countWave, 1);
  EXPECT_EQ(b.spawned, 2);
}

TEST(SpawnerRoutine, WithSpawningStoppedEveryWaveStillPassesItsGateAndPause) {
  SpawnBattle b;
  b.spawner->waves = {Wave{{Entry(2)}}, Wave{{Entry(2)}}, Wave{{Entry(2)}}};
  b.spawner->waitingTimeBetweenWaves = 1;
  b.spawner->isSpawned = false;
  // Nothing is spawned, so time goes into the pauses alone: two are over at 2.5 s and the third at
  // 3.5 s. The last wave has a pause too.
  b.Seconds(2.5f);
  EXPECT_EQ(b.spawner->countWave, 2);
  b.Seconds(1);
  EXPECT_EQ(b.spawner->countWave, 3);
  EXPECT_EQ(b.spawned, 0);
  EXPECT_EQ(b.spawner->CountEnemySpawned, 0);
}

TEST(SpawnerRoutine, DisablingDuringTheAnnouncementTakesTheSameCreatureAgainOnResume) {
  SpawnBattle b;
  b.spawner->waves = {Wave{{Entry(2)}}};
  // With this off, both creatures are made inactive on the first tick and later taken from the
  // list one by one.
  b.spawner->isInstantiate = false;
  b.spawner->randomLeftTime = b.spawner->randomRightTime = 0.5f;
  b.w.world.Tick(0.05f);
  ASSERT_EQ(b.spawner->creatures.size(), 2u) << "made in advance";
  Creature* first = b.spawner->creatures[0].Get();
  EXPECT_FALSE(first->Owner().ActiveSelf()) << "inactive until its turn";
  b.Seconds(0.1f);
  ASSERT_EQ(b.announced, 1);
  // Falls between the announcement and the activation, when the creature has been chosen but not
  // yet initialised.
  b.spawner->Owner().SetActive(false);
  b.Seconds(2);
  EXPECT_EQ(b.spawned, 0) << "left uninitialised";
  b.spawner->Owner().SetActive(true);
  // Enough for one creature with its delay and announcement, too short for two.
  b.Seconds(1.6f);
  EXPECT_EQ(b.spawned, 1);
  EXPECT_TRUE(first->Owner().ActiveSelf()) << "the same creature was taken";
  // Still two, so the interrupted creature was reused and no replacement was made.
  EXPECT_EQ(b.spawner->creatures.size(), 2u);
  b.Seconds(1.6f);
  EXPECT_EQ(b.spawned, 2);
  EXPECT_EQ(b.spawner->CountEnemySpawned, 2);
}

TEST(SpawnerRoutine, SpawnedCreaturesTakeTheSpawnersDirectionMovabilityAndPlace) {
  SpawnBattle b;
  b.spawner->waves = {Wave{{Entry(3, 4)}}};
  b.spawner->startDirectionMove = -1;
  b.spawner->isMovable = false;
  b.spawner->isOffsetSpawn = true;
  b.w.world.Tick(0.05f);
  ASSERT_EQ(b.spawner->creatures.size(), 3u);
  // The entry's x of 4 lies 2 to 5 from zero, so the first creature passes the same check as the
  // gaps between the later ones.
  float previous = 0;
  for (const auto& ref : b.spawner->creatures) {
    Creature* c = ref.Get();
    EXPECT_EQ(c->Configuration.Direction, -1);
    EXPECT_FALSE(c->IsMovable());
    const float x = c->GetTransform().Position().x;
    EXPECT_GE(x - previous, 2 - 1e-4f);
    EXPECT_LE(x - previous, 5 + 1e-4f);
    // The spawn point has to follow the shifted place, not the x shared by the entry.
    EXPECT_EQ(c->Configuration.SpawnPoint, c->GetTransform().Position());
    previous = x;
  }
}

}  // namespace
}  // namespace inkfront
