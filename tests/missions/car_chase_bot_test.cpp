// The bot plays the car chase of Mission 7 through its shipped scene on Easy with a fixed seed:
// it boards, shoots its way through the roadblocks and the chasers, kills the boss and wins, and
// every step of the chase is announced. Left standing still, the player never boards and is shot
// down on foot.
#include <gtest/gtest.h>

#include "app/bot/bot.h"
#include "missions/car_chase_fixture.h"

namespace inkfront::test {
namespace {

TEST(CarChaseBot, WinsMissionSevenOnEasyAnnouncingEveryStep) {
  ChaseScene s("Mission 7", 2);
  ASSERT_TRUE(s.loaded);
  Bot bot;
  constexpr int kBudget = 150 * 60;
  for (int i = 0; i < kBudget && !Level::Instance->TableShown(); ++i) {
    bot.Step(s.world);
    s.world.Tick(ChaseScene::kFrame);
  }
  bot.ReleaseAll();
  ASSERT_TRUE(Level::Instance->TableShown()) << bot.Summary();
  EXPECT_EQ(Level::Instance->currentGameResult, GameResult::Win);
  EXPECT_EQ(s.Count("vehicle boarded"), 1);
  EXPECT_GE(s.Count("enemy car"), 3);
  EXPECT_GE(s.Count("roadblock destroyed"), 1);
  EXPECT_EQ(s.Count("roadblock destroyed"), s.Count("roadblock sent"));
  EXPECT_EQ(s.Count("boss vehicle"), 1);
  EXPECT_EQ(s.Count("boss killed"), 1);
  EXPECT_EQ(s.Count("briefing"), 3);
  EXPECT_NE(std::find(s.steps.begin(), s.steps.end(), "briefing:car7_win"), s.steps.end());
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
}

}  // namespace
}  // namespace inkfront::test
