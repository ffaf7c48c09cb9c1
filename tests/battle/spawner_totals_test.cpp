/*
 * Checks the spawner's totals and its restarts. The difficulty is global and decides which amount
 * of an entry counts, so each test sets it before building its battle, and the tests that leave
 * Easy return to it at the end. Totals can be asked for before a frame has run, while creatures
 * are counted after some frames. A restart enlarges the amounts, recounts and begins a new run
 * that must not mix with the one before.
 */
#include <gtest/gtest.h>

#include "battle/spawner_fixture.h"

#include "battle/register_spawn.h"
#include "battle/spawner.h"
#include "core/item_repository.h"
#include "creatures/creature_fixture.h"
#include "meta/gameplay_manager.h"

namespace inkfront {
namespace {

using test::CreatureWorld;

// The weapons are shared by all three difficulties, because an entry without a weapon for the
// current one is left out of the total.
GeneralInfoWave Entry(std::int32_t easy, std::int32_t medium, std::int32_t hard) {
  GeneralInfoWave info = test::EnemyEntry(easy);
  info.Settings.weaponsMedium = info.Settings.weaponsHard = info.Settings.weapons;
  info.Settings.AmountMedium = medium;
  info.Settings.AmountHard = hard;
  return info;
}

struct TotalsBattle : test::SpawnerBattle {
  // Passing no difficulty keeps the one the test has just chosen; the base would otherwise set
  // Easy.
  TotalsBattle() : SpawnerBattle(/*withPlayer=*/false, std::nullopt) {}
};

// Easy gives 2 + 1 + 0 = 3, Medium 3 + 0 + 5 = 8 and Hard 0 + 4 + 6 = 10.
TEST(SpawnerTotals, SumOfEveryEntryAtTheCurrentDifficulty) {
  struct Case {
    DifficultyType difficulty;
    std::int32_t total;
  };
  // Two waves: {2,3,0} and {1,0,4} in the first, {0,5,6} in the second.
  const Case cases[] = {{DifficultyType::Easy, 3}, {DifficultyType::Medium, 8}, {DifficultyType::Hard, 10}};
  for (const auto& c : cases) {
    GameplayManager::SetCurrentDifficultyType(c.difficulty);
    TotalsBattle b;
    b.spawner->waves = {Wave{{Entry(2, 3, 0), Entry(1, 0, 4)}}, Wave{{Entry(0, 5, 6)}}};
    EXPECT_EQ(b.spawner->countTotalEnemy(), c.total) << static_cast<int>(c.difficulty);
    EXPECT_EQ(b.spawner->GetCountTotalEnemy(), c.total);
    EXPECT_EQ(b.spawner->AmountWaves(), 2);
  }
  GameplayManager::SetCurrentDifficultyType(DifficultyType::Easy);
}

TEST(SpawnerTotals, NothingToSpawnAtAmountZero) {
  GameplayManager::SetCurrentDifficultyType(DifficultyType::Easy);
  TotalsBattle b;
  // The amounts of 3 belong to the other difficulties and must not leak into Easy. The second wave
  // has no entries at all.
  b.spawner->waves = {Wave{{Entry(0, 3, 3)}}, Wave{}};
  b.w.Frames(3);
  EXPECT_EQ(b.spawner->CountTotalEnemy, 0);
  EXPECT_TRUE(b.spawner->creatures.empty());
  EXPECT_EQ(b.spawner->CountEnemySpawned, 0);
}

// The Hard amounts are 0 and 1, so the first total is 1. Growing by 2 makes them 2 and 3, then 4
// and 5, which gives totals of 5 and 9.
TEST(SpawnerTotals, EachRestartGrowsEveryAmountAndStartsANewRun) {
  GameplayManager::SetCurrentDifficultyType(DifficultyType::Hard);
  TotalsBattle b;
  b.spawner->waves = {Wave{{Entry(1, 2, 0), Entry(0, 0, 1)}}};
  b.spawner->enemyAddFactor = 2;
  b.w.Frames(3);
  EXPECT_EQ(b.spawner->CountTotalEnemy, 1);
  EXPECT_EQ(b.spawner->CountEnemySpawned, 1);
  // The level finds the totals as an ISpawnerTotals on the spawner's object.
  const auto* totals = b.spawner->Owner().GetComponent<ISpawnerTotals>();
  ASSERT_NE(totals, nullptr);
  b.spawner->RestartSpawnForNewLogicEnemy();
  EXPECT_EQ(b.spawner->CountTotalEnemy, 5) << "2 and 3 at Hard after growing by 2";
  // Easy grows from 1 to 3 although Hard is in force: a restart raises the amounts of the other
  // difficulties too.
  EXPECT_EQ(b.spawner->waves[0].Creatures[0].Settings.AmountEasy, 3);
  b.spawner->RestartSpawnForNewLogicEnemy();
  EXPECT_EQ(b.spawner->CountTotalEnemy, 9) << "the growth accumulates";
  EXPECT_EQ(totals->TotalCreatures(), 9);
  EXPECT_EQ(totals->TotalWaves(), 1);
  b.w.Frames(3);
  EXPECT_EQ(b.spawner->CountEnemySpawned, 9);
  // The creature of the first run has left the list; otherwise it would hold more than nine.
  EXPECT_EQ(b.spawner->creatures.size(), 9u) << "the list holds this run's creatures only";
  GameplayManager::SetCurrentDifficultyType(DifficultyType::Easy);
}

TEST(SpawnerTotals, ARestartDuringThePauseIsNotAdvancedByTheEarlierRun) {
  GameplayManager::SetCurrentDifficultyType(DifficultyType::Easy);
  TotalsBattle b;
  b.spawner->waves = {Wave{{Entry(1, 1, 1)}}, Wave{{Entry(1, 1, 1)}}};
  b.spawner->waitingTimeBetweenWaves = 1;
  // The first wave spawns at once, so after these frames the run is inside its one-second pause.
  b.w.Frames(3);
  ASSERT_EQ(b.spawner->creatures.size(), 1u);
  b.spawner->RestartSpawnForNewLogicEnemy();  // the first run still waits out its pause
  // Read without a tick in between: the restart drops the old creature and spawns the new one
  // immediately.
  EXPECT_EQ(b.spawner->creatures.size(), 1u) << "the new run's first creature";
  // 3.75 s, more than the two pauses of the new run. Had the earlier run gone on, its pause would
  // have moved countWave as well and a wave would have been skipped.
  for (int n = 0; n < 75; ++n) b.w.world.Tick(0.05f);
  EXPECT_EQ(b.spawner->countWave, 2);
  EXPECT_EQ(b.spawner->creatures.size(), 2u) << "both waves of the new run, none skipped";
  EXPECT_EQ(b.spawner->CountEnemySpawned, 2);
}

}  // namespace
}  // namespace inkfront
