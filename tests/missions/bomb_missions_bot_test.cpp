// The bot plays the bomb and documents missions end to end through their shipped scenes, with a
// fixed seed and through the controls only: it wins each one on Easy, the mission's steps come in
// their order, and told to stand still it loses the way the mission is lost.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/bot/bot.h"
#include "missions/mission_scene.h"

namespace inkfront::test {
namespace {

// Plays until the result table opens or the budget of game seconds runs out.
void Play(MissionScene& m, Bot& bot, float seconds) {
  const int frames = static_cast<int>(seconds / MissionScene::kFrame);
  for (int i = 0; i < frames && !Level::Instance->TableShown(); ++i) {
    bot.Step(m.world);
    m.world.Tick(MissionScene::kFrame);
  }
  bot.ReleaseAll();
}

// Whether `wanted` are among `steps` in this order (others may come between).
bool InOrder(const std::vector<std::string>& steps, const std::vector<std::string>& wanted) {
  std::size_t next = 0;
  for (const std::string& s : steps)
    if (next < wanted.size() && s == wanted[next]) ++next;
  return next == wanted.size();
}

struct MissionRun {
  const char* scene;
  std::vector<std::string> steps;
};

TEST(BombMissionsBot, WinsEachMissionOnEasyWithItsStepsInOrder) {
  const std::vector<MissionRun> runs{
      {"Mission 3", {"briefing:train_brief", "bomb planted:Player 1", "briefing:train_planted", "timer ended:",
                     "evacuation:Evacuation Helicopter", "player evacuated:Player 1", "briefing:train_complete"}},
      {"Mission 5", {"briefing:bomb_brief", "floor entered:roof", "door used:Roof Hatch", "floor entered:bomb_floor_upper",
                     "door used:Stairs Down", "floor entered:bomb_floor_basement", "bomb reached:Bomb", "bomb defused:Bomb",
                     "briefing:bomb_defused"}},
      {"Mission 9", {"briefing:docs_brief", "document taken:Document 1", "door used:Office Door", "document taken:Document 2",
                     "door used:Archive Door", "document taken:Document 3", "documents complete:3", "briefing:docs_complete",
                     "door used:Back Door", "escape area reached:Landing Zone", "briefing:docs_hold", "timer ended:",
                     "evacuation:Landing Zone", "briefing:docs_evacuated"}},
  };
  for (const MissionRun& run : runs) {
    SCOPED_TRACE(run.scene);
    MissionScene m(run.scene, 1);
    ASSERT_TRUE(m.loaded);
    Bot bot;
    Play(m, bot, 240);
    ASSERT_TRUE(Level::Instance->TableShown());
    EXPECT_EQ(Level::Instance->currentGameResult, GameResult::Win);
    EXPECT_TRUE(InOrder(m.steps, run.steps)) << ::testing::PrintToString(m.steps);
  }
}

TEST(BombMissionsBot, StandingStillInTheBombHouseTheBombGoesOffAndTheMissionIsLost) {
  MissionScene m("Mission 5", 1);
  ASSERT_TRUE(m.loaded);
  Bot::Tuning still;
  still.standStill = true;
  Bot bot(still);
  Play(m, bot, 140);
  ASSERT_TRUE(Level::Instance->TableShown());
  EXPECT_EQ(Level::Instance->currentGameResult, GameResult::Lose);
  EXPECT_TRUE(InOrder(m.steps, {"timer ended:", "bomb exploded:", "briefing:mission_failed"})) << ::testing::PrintToString(m.steps);
}

}  // namespace
}  // namespace inkfront::test
