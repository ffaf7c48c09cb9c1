// The bot plays both car chases through their shipped scenes on Easy with a fixed seed each:
// it boards, shoots its way through the roadblocks and the chasers, kills the boss and wins, and
// every step of the chase is announced, in the run report too. Left standing still, the player
// never boards and is shot down on foot.
#include <gtest/gtest.h>

#include "app/bot/bot.h"
#include "app/report/run_report.h"
#include "engine/ui/text.h"
#include "missions/car_chase_fixture.h"

namespace inkfront::test {
namespace {

// Mission 13's seed once found the bot frozen in its seat, going for a crate left on the road.
TEST(CarChaseBot, WinsBothChasesOnEasyAnnouncingEveryStep) {
  struct Case {
    const char* scene;
    std::uint64_t seed;
    const char* win;
  };
  for (const Case c : {Case{"Mission 7", 2, "car7_win"}, Case{"Mission 13", 7, "car13_win"}}) {
    SCOPED_TRACE(c.scene);
    ChaseScene s(c.scene, c.seed);
    ASSERT_TRUE(s.loaded);
    Bot bot;
    constexpr int kBudget = 200 * 60;
    for (int i = 0; i < kBudget && !Level::Instance->TableShown(); ++i) {
      bot.Step(s.world);
      s.world.Tick(ChaseScene::kFrame);
    }
    bot.ReleaseAll();
    ASSERT_TRUE(Level::Instance->TableShown()) << bot.Summary();
    EXPECT_EQ(Level::Instance->currentGameResult, GameResult::Win);
    EXPECT_EQ(bot.Done().advertsStarted, 0) << "won without a second life";
    EXPECT_EQ(s.Count("vehicle boarded"), 1);
    EXPECT_GE(s.Count("enemy car"), 3);
    EXPECT_GE(s.Count("roadblock destroyed"), 1);
    EXPECT_EQ(s.Count("roadblock destroyed"), s.Count("roadblock sent"));
    EXPECT_EQ(s.Count("boss vehicle"), 1);
    EXPECT_EQ(s.Count("boss killed"), 1);
    EXPECT_EQ(s.Count("briefing"), 3);
    EXPECT_NE(std::find(s.steps.begin(), s.steps.end(), std::string("briefing:") + c.win), s.steps.end());
    // More riders fell than the boarding phase counted: the HUD never shows a negative count.
    EXPECT_EQ(Level::Instance->amountEnemyText->text.find('-'), std::string::npos) << Level::Instance->amountEnemyText->text;
    // The run report: the win, though a mission raises no wave battle's win event, and the steps.
    const nlohmann::json report = MakeRunReport(s.world, RunFacts{c.scene, "Easy", c.seed, 0}, s.log);
    EXPECT_EQ(report["result"], "win");
    int missionEvents = 0;
    for (const auto& e : report["events"]) missionEvents += e["type"] == "mission";
    EXPECT_EQ(missionEvents, static_cast<int>(s.steps.size()));
  }
}

TEST(CarChaseBot, StandingStillLosesMissionSevenOnFootBeforeBoarding) {
  ChaseScene s("Mission 7", 1);
  ASSERT_TRUE(s.loaded);
  Bot::Tuning still;
  still.standStill = true;
  Bot bot(still);
  for (int i = 0; i < 150 * 60 && !Level::Instance->BattleEnded(); ++i) {
    bot.Step(s.world);
    s.world.Tick(ChaseScene::kFrame);
  }
  ASSERT_TRUE(Level::Instance->BattleEnded());
  EXPECT_EQ(Level::Instance->currentGameResult, GameResult::Lose);
  EXPECT_EQ(s.Count("vehicle boarded"), 0);
  EXPECT_EQ(s.player()->CurrentState(), StateCreature::Dead);
  EXPECT_EQ(MakeRunReport(s.world, RunFacts{"Mission 7", "Easy", 1, 0}, s.log)["result"], "lose");
}

}  // namespace
}  // namespace inkfront::test
