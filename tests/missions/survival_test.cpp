// Zombie survival through the real Mission 8 scene: the wave counter and its window, the confirm
// and next-wave buttons, the larger next wave, the deaths that do not count, the win after the
// last wave; and the bot surviving every wave of Missions 8 and 15 on Easy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/level.h"
#include "battle/level_creature_kind.h"
#include "battle/spawner.h"
#include "core/user_so.h"
#include "creatures/creature.h"
#include "engine/object/game_object.h"
#include "engine/object/scene_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "meta/gameplay_manager.h"
#include "missions/brief_mamager.h"
#include "missions/mission_run.h"
#include "missions/survival/survival_scenario.h"

namespace inkfront::test {
namespace {

// The run is a member, so the scene is loaded before SetUp checks it; a failed assertion there
// skips the test body. One frame is played before each test reads the scenario.
class Survival : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(run.loaded);
    survival = run.world.FindObjectOfType<SurvivalScenario>();
    ASSERT_NE(survival, nullptr);
    run.Play(1);
  }

  // Kills every zombie the spawner brings, as they come, until `count` have died.
  void KillZombies(int count) {
    // At 60 frames a second the cap is 120 s of game time, so a spawner that stops early fails the
    // assertion below instead of looping forever.
    for (int frame = 0; count > 0 && frame < 60 * 120; ++frame) {
      run.Play(1);
      for (Creature* c : run.world.FindObjectsOfType<Creature>()) {
        // Several zombies can be alive in one frame, so the count is checked again for each:
        // without that, a wave of 5 could lose a sixth zombie. Creatures already dead are passed
        // over, or one body would be counted twice.
        if (count <= 0 || KindOf(*c) != CreatureKind::Zombie || c->CurrentState() == StateCreature::Dead) continue;
        c->Die(DamagerArgs{});
        --count;
      }
    }
    ASSERT_EQ(count, 0) << "the spawner brought too few zombies";
  }
  // A missing label gives a string no expectation matches, so the test fails with a readable
  // message instead of dereferencing null.
  static std::string TextOf(const ink::Ref<ink::Text>& t) { return t ? t->text : "<none>"; }
  static bool Shown(const ink::Ref<ink::GameObject>& o) { return o && o->ActiveInHierarchy(); }
  // Calls the handler directly, without pointer input or layout, so it works whatever covers the
  // button. The object must exist and carry a Button.
  static void Click(const ink::Ref<ink::GameObject>& o) { o->GetComponent<ink::Button>()->onClick(); }

  static Bot::Tuning Still() {
    Bot::Tuning t;
    t.standStill = true;
    return t;
  }
  MissionRun run{"Mission 8", 1, Still()};  // the test plays, not the bot
  SurvivalScenario* survival = nullptr;
};

// Follows one full cycle: clear wave 1, confirm, ask for the next wave, clear wave 2. The window
// and its two buttons are checked after each action, because each click must change only its own
// part.
TEST_F(Survival, ClearedWaveAnnouncesTheNextAndOnlyTheNextButtonStartsItLarger) {
  // Read before anything dies, as every later expectation is worked out from this size.
  const int first = survival->enemySpawner->countTotalEnemy();
  ASSERT_GT(first, 0);
  EXPECT_EQ(TextOf(survival->numberWave), "1");
  EXPECT_EQ(TextOf(survival->amountZombie), std::to_string(first));
  EXPECT_FALSE(Shown(survival->windowInfo));

  KillZombies(first);
  EXPECT_EQ(TextOf(survival->amountZombie), "0");
  ASSERT_TRUE(Shown(survival->windowInfo));
  EXPECT_TRUE(Shown(survival->butOk));
  EXPECT_FALSE(Shown(survival->buttonNext));
  EXPECT_EQ(TextOf(survival->numberWave2), "Zombie wave 2");
  EXPECT_FALSE(Level::Instance->BattleEnded()) << "a cleared wave is no win";

  // Confirming only swaps the buttons: no zombie comes until the next wave is asked for.
  Click(survival->butOk);
  EXPECT_FALSE(Shown(survival->butOk));
  EXPECT_TRUE(Shown(survival->buttonNext));
  EXPECT_TRUE(Shown(survival->windowInfo));
  // Five seconds of play give a wrongly started wave time to show itself; the spawned total must
  // still equal the first wave.
  run.Play(60 * 5);
  EXPECT_EQ(survival->numberW, 1);
  EXPECT_EQ(survival->enemySpawner->CountEnemySpawned, first);

  Click(survival->buttonNext);
  // Each new wave grows by enemyAddFactor: a first wave of 10 with a factor of 5 would make the
  // second 15.
  const int second = first + survival->enemySpawner->enemyAddFactor;
  EXPECT_GT(second, first);
  EXPECT_FALSE(Shown(survival->windowInfo));
  EXPECT_FALSE(Shown(survival->buttonNext));
  EXPECT_EQ(TextOf(survival->numberWave), "2");
  EXPECT_EQ(TextOf(survival->amountZombie), std::to_string(second));
  EXPECT_EQ(Level::Instance->countEnemy, second) << "the new wave joins the level's enemies left";
  KillZombies(second);
  EXPECT_EQ(TextOf(survival->numberWave2), "Zombie wave 3");
}

// Calls OnDieZombie by hand with the dead creature as Owner, so the counting rule is tested
// without a fight.
TEST_F(Survival, OnlyZombieDeathsCountAndASurplusDeathShowsTheWindowAgain) {
  const int first = survival->amountZ;
  struct Case {
    const char* prefab;
    int change;
  };
  // The change is what one death does to amountZ: nothing for an enemy, a car or an ally, and one
  // less for a zombie.
  for (const Case c : {Case{"Prefabs/Creatures/Enemy", 0}, Case{"Prefabs/Creatures/Car", 0}, Case{"Prefabs/Creatures/Ally", 0},
                       Case{"Prefabs/Creatures/Zombie", -1}}) {
    ink::GameObject* o = ink::SceneLoader::Instantiate(run.world, c.prefab, nullptr, ink::Vec3{40, 0, 0});
    ASSERT_NE(o, nullptr) << c.prefab;
    // Taken anew for each prefab, so one case does not depend on the result of another.
    const int before = survival->amountZ;
    DamagerArgs args;
    args.Owner = o->GetComponent<Creature>();
    survival->OnDieZombie(args);
    EXPECT_EQ(survival->amountZ, before + c.change) << c.prefab;
    ink::Destroy(o);
  }
  // Starts from a wave already at zero with its window hidden. One more death takes the count to
  // -1 and must still show the window, so a test for exactly zero would not be enough.
  survival->amountZ = 0;
  survival->windowInfo->SetActive(false);
  DamagerArgs zombie;
  zombie.Owner = ink::SceneLoader::Instantiate(run.world, "Prefabs/Creatures/Zombie", nullptr, ink::Vec3{40, 0, 0})->GetComponent<Creature>();
  survival->OnDieZombie(zombie);
  EXPECT_EQ(survival->amountZ, -1);
  EXPECT_TRUE(Shown(survival->windowInfo));
  EXPECT_GT(first, 0);
}

TEST_F(Survival, ClearingTheLastWaveWinsAndOpensTheNextMissionEntry) {
  ASSERT_EQ(Level::LevelData.Type, TypeLevel::Survival);
  ASSERT_EQ(survival->wavesToWin, 3);
  UserSO& user = GameplayManager::User();
  // Set below the expected 9, so that the final check can only pass if the win raises it.
  user.LevelMOpenedCount = 3;
  // Jumps to wave 3 of 3 without playing the earlier ones. amountZ still holds the opening wave's
  // count, so that is how many zombies have to die.
  survival->numberW = survival->wavesToWin;  // the last wave is under way
  KillZombies(survival->amountZ);
  EXPECT_FALSE(Shown(survival->windowInfo)) << "no next wave after the last";
  EXPECT_TRUE(Level::IsWin) << "the completion message was shown";
  EXPECT_TRUE(run.Saw("waves survived:3"));
  EXPECT_TRUE(run.Saw("briefing:survival_complete"));
  // The win is already set at this point but the table comes later; the extra second leaves room
  // beyond the delay.
  EXPECT_TRUE(run.PlayToTable(SurvivalScenario::kResultDelay + 1));
  EXPECT_EQ(Level::Instance->currentGameResult, GameResult::Win);
  EXPECT_EQ(user.LevelMOpenedCount, 9);
}

// Breaks the wiring one field at a time and reads the messages back. The missing spawner is
// reported first and the victory flag second, and the size is asserted before either is indexed.
TEST_F(Survival, ValidateNamesAMissingSpawnerAndAWinTheLevelWouldPreempt) {
  EXPECT_TRUE(survival->WiringProblems().empty());
  EXPECT_EQ(survival->BriefSteps(), 1);
  Level::Instance->additionalVictoryConditions = false;
  survival->enemySpawner = nullptr;
  const std::vector<std::string> problems = survival->WiringProblems();
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find("has no enemySpawner"), std::string::npos) << problems[0];
  EXPECT_NE(problems[1].find("additionalVictoryConditions"), std::string::npos) << problems[1];
  // With no wave target the flag complaint goes away and only the missing spawner is left; the
  // briefing step for the win goes with it.
  survival->wavesToWin = 0;  // endless: no win of its own, nothing to pre-empt
  EXPECT_EQ(survival->WiringProblems().size(), 1u);
  EXPECT_EQ(survival->BriefSteps(), 0);
}

// Each scene has a fixed seed, so the bot meets the same fight every time. Changes to the bot, the
// weapons or the spawner can alter the outcome.
TEST(SurvivalBot, SurvivesEveryWaveOfMissions8And15OnEasy) {
  struct Case {
    const char* scene;
    std::uint64_t seed;
    int waves;
  };
  for (const Case c : {Case{"Mission 8", 3, 3}, Case{"Mission 15", 2, 5}}) {
    SCOPED_TRACE(c.scene);
    MissionRun run(c.scene, c.seed);
    ASSERT_TRUE(run.loaded);
    ASSERT_TRUE(run.PlayToTable(600)) << "the bot did not finish within 600 s";
    // The table also comes up after a defeat, so reaching it is not enough and the result is
    // checked separately.
    EXPECT_EQ(Level::Instance->currentGameResult, GameResult::Win);
    // Every wave must be both started and cleared, which shows that the win did not come by
    // skipping one.
    for (int wave = 1; wave <= c.waves; ++wave) {
      EXPECT_TRUE(run.Saw("wave started:" + std::to_string(wave))) << wave;
      EXPECT_TRUE(run.Saw("wave cleared:" + std::to_string(wave))) << wave;
    }
    EXPECT_TRUE(run.Saw("waves survived:" + std::to_string(c.waves)));
    EXPECT_TRUE(run.Saw("briefing:survival_complete"));
  }
}

// The counterpart to the test above: the same scene is lost when the bot does not move, so
// surviving it takes real play. PlayToTable still returns true, as a loss shows the table too.
TEST(SurvivalBot, StandingStillIsOverrunInTheFirstWave) {
  Bot::Tuning still;
  still.standStill = true;
  MissionRun run("Mission 8", 1, still);
  ASSERT_TRUE(run.loaded);
  ASSERT_TRUE(run.PlayToTable(240));
  EXPECT_EQ(Level::Instance->currentGameResult, GameResult::Lose);
  EXPECT_FALSE(run.Saw("wave cleared:1"));
  EXPECT_TRUE(run.Saw("briefing:mission_failed"));
}

}  // namespace
}  // namespace inkfront::test
