// The house and rescue missions played end to end by the bot through the real scenes, as a
// person would play them: each is won on Easy with a fixed seed and its steps come in the
// mission's order; a bot that stands still loses the rescue when a hostage dies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/bot/bot.h"
#include "app/registration.h"
#include "battle/level.h"
#include "battle/level_fixture.h"
#include "core/grenade_so.h"
#include "core/med_so.h"
#include "core/user_so.h"
#include "creatures/hostage.h"
#include "engine/app/presentation.h"
#include "engine/base/random.h"
#include "engine/object/assets.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"
#include "meta/game_data.h"
#include "meta/gameplay_manager.h"
#include "missions/mission_log.h"
#include "weapons/battle_layers.h"

namespace inkfront {
namespace {

// Loads a real scene and advances it in fixed steps, the bot acting before each tick, until the
// result table shows or the time budget runs out. Meanwhile two event subscriptions gather mission
// steps and deaths into a Played record, which the tests compare with what each mission should
// bring. The fixed frame length and the seed keep runs repeatable.
constexpr float kFrame = 1.0f / 60.0f;

// The defaults are what a run without a level reports. Check ended first: a run that used up its
// budget can carry a result that was never decided.
struct Played {
  bool ended = false;
  GameResult result = GameResult::Lose;
  std::vector<std::string> steps;
  std::vector<std::string> deaths;
};

// The budget is game time, not clock time: 180 seconds allow at most 180 * 60 = 10800 frames.
Played Play(const std::string& scene, std::uint64_t seed, bool standStill, int budgetSeconds) {
  test::TestDataDir data("inkfront-missions-");
  ink::Assets::SetRoot({});
  RegisterAllComponents();
  LoadGameData();
  UserSO& user = GameplayManager::User();
  // Supplies are set to fixed amounts so that a run does not depend on what the loaded data holds.
  if (user.GrenadeSO) user.GrenadeSO->Amount = 3;
  if (user.MedSo) user.MedSo->Amount = 2;
  GameplayManager::SetCurrentDifficultyType(DifficultyType::Easy);
  // Seeded before the world exists, so random draws made while the scene loads follow the seed
  // too.
  ink::Random::Seed(seed);
  Played out;
  ink::Connection steps = MissionLog::EventStep.Subscribe([&](const std::string& step, const std::string&) {
    // Skips are left out so that the expected lists hold mission progress alone.
    if (step != "briefing skipped") out.steps.push_back(step);
  });
  ink::Connection deaths = Creature::EventDie.Subscribe([&](const DamagerArgs& a) {
    // A death may name no creature. The tag is stored as text, so it can still be read after the
    // world is gone.
    if (a.Owner) out.deaths.push_back(a.Owner->Owner().Tag());
  });
  {
    ink::World world;
    ink::Presentation::Install(world);
    SetupBattleLayers(world);
    world.SetSceneLoader(ink::SceneLoader::LoadSceneLogged);
    EXPECT_TRUE(world.LoadSceneNow(scene));
    Bot::Tuning tuning;
    tuning.standStill = standStill;
    Bot bot(tuning);
    for (int frame = 0; frame < budgetSeconds * 60 && !(Level::Instance && Level::Instance->TableShown()); ++frame) {
      bot.Step(world);
      world.Tick(kFrame);
    }
    bot.ReleaseAll();
    if (Level::Instance) {
      // Copied while the world is alive, as the level goes with it at the end of this block.
      out.ended = Level::Instance->BattleEnded();
      out.result = Level::Instance->currentGameResult;
    }
  }
  steps.Disconnect();
  deaths.Disconnect();
  return out;
}

int Count(const std::vector<std::string>& v, const std::string& s) { return static_cast<int>(std::count(v.begin(), v.end(), s)); }

TEST(HouseMissionsPlayed, BotWinsTheSmallHouseFloorByFloorThroughItsDoors) {
  const Played p = Play("Mission 1", 1, false, 180);
  ASSERT_TRUE(p.ended);
  EXPECT_EQ(p.result, GameResult::Win);
  // Compared whole, so an extra, missing or swapped step fails. Three floors are entered but only
  // two doors used: the last floor ends in the win.
  const std::vector<std::string> want{"briefing",      "arrived",   "floor entered", "door opened", "door used",
                                      "floor entered", "door opened", "door used",   "floor entered", "briefing",
                                      "briefing"};
  EXPECT_EQ(p.steps, want);
}

TEST(HouseMissionsPlayed, BotBringsEveryHostageOfTheOpenFieldToTheTruck) {
  const Played p = Play("Mission 2", 1, false, 120);
  ASSERT_TRUE(p.ended);
  EXPECT_EQ(p.result, GameResult::Win);
  EXPECT_EQ(Count(p.steps, "hostage brought in"), 3);
  EXPECT_EQ(Count(p.deaths, "hostage"), 0);
}

TEST(HouseMissionsPlayed, BotThatStandsStillLosesTheOpenFieldRescueWhenAHostageDies) {
  // Same scene, seed and budget as the winning run above; only standing still differs, so the loss
  // comes from the bot's inaction.
  const Played p = Play("Mission 2", 1, true, 120);
  ASSERT_TRUE(p.ended);
  EXPECT_EQ(p.result, GameResult::Lose);
  EXPECT_EQ(Count(p.deaths, "hostage"), 1);  // the first death ends it
  // The player is still alive, which leaves the hostage's death as the cause of the loss.
  EXPECT_EQ(Count(p.deaths, "player"), 0);
  EXPECT_EQ(p.steps.back(), "briefing");  // the mission-failed message
}

TEST(HouseMissionsPlayed, BotFetchesEachHostageOfTheHouseAndLeavesByTheWayOut) {
  const Played p = Play("Mission 6", 1, false, 240);
  ASSERT_TRUE(p.ended);
  EXPECT_EQ(p.result, GameResult::Win);
  // Steps are counted rather than listed in order, so joins and door passages may interleave
  // freely.
  EXPECT_EQ(Count(p.steps, "hostage joined"), 3);
  EXPECT_EQ(Count(p.steps, "door used"), 4);
  EXPECT_EQ(Count(p.steps, "exit reached"), 1);
  EXPECT_EQ(Count(p.deaths, "hostage"), 0);
}

}  // namespace
}  // namespace inkfront
