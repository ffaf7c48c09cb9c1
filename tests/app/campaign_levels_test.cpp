// End to end: every authored battle level is won by the bot on Easy with a fixed seed, headless,
// within a game-time budget; and the report of a run adds up and repeats for the same seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/battle_world.h"
#include "app/bot/bot.h"
#include "app/registration.h"
#include "app/report/battle_log.h"
#include "app/report/run_report.h"
#include "battle/level.h"
#include "core/constants.h"
#include "engine/app/presentation.h"
#include "engine/base/random.h"
#include "engine/object/assets.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"
#include "localization/localization_service.h"
#include "meta/game_data.h"
#include "meta/gameplay_manager.h"
#include "weapons/battle_layers.h"

namespace inkfront {
namespace {

constexpr double kBudgetSeconds = 420;  // game time a level may take on Easy

std::vector<std::string> AuthoredLevels() {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(ink::Assets::Root() / "Scenes")) {
    const std::string name = e.path().stem().string();
    if (name == "Training" || name.rfind("Destroyer ", 0) == 0) out.push_back(name);
  }
  std::sort(out.begin(), out.end());
  return out;
}

struct Outcome {
  bool won = false;
  double gameTime = 0;
  nlohmann::json report;
};

Outcome PlayWithBot(const std::string& scene, std::uint64_t seed) {
  ink::Random::Seed(seed);
  GameplayManager::SetCurrentDifficultyType(DifficultyType::Easy);
  // Same inputs: the same pouch at the start of every run (battles spend the profile's stock).
  UserSO& user = GameplayManager::User();
  if (user.GrenadeSO) user.GrenadeSO->Amount = 3;
  if (user.MedSo) user.MedSo->Amount = 2;
  BattleLog log;
  ink::World world;
  PrepareGameWorld(world);
  Outcome out;
  if (!world.LoadSceneNow(scene)) return out;
  Bot bot;
  const long long maxFrames = static_cast<long long>(kBudgetSeconds * 60);
  long long frames = 0;
  for (; frames < maxFrames; ++frames) {
    bot.Step(world);
    world.Tick(1.0f / 60.0f);
    if (Level::Instance && Level::Instance->TableShown()) break;
  }
  bot.ReleaseAll();
  out.won = log.Result() == "win";
  out.gameTime = world.GetClock().time;
  out.report = MakeRunReport(world, RunFacts{scene, "Easy", seed, frames}, log);
  return out;
}

class CampaignLevels : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ink::Assets::SetRoot({});
    RegisterAllComponents();
    LoadGameData();
  }
};

// The campaign as it is shipped; one test per level, so each keeps its own time and failure.
std::vector<std::string> CampaignScenes() {
  std::vector<std::string> out{"Training"};
  for (int i = 1; i <= 15; ++i) out.push_back("Destroyer " + std::to_string(i));
  std::sort(out.begin(), out.end());
  return out;
}

TEST_F(CampaignLevels, EveryAuthoredLevelIsInTheCampaignList) { EXPECT_EQ(AuthoredLevels(), CampaignScenes()); }

class CampaignLevel : public CampaignLevels, public ::testing::WithParamInterface<std::string> {};

TEST_P(CampaignLevel, TheBotWinsOnEasy) {
  const std::string& scene = GetParam();
  const Outcome o = PlayWithBot(scene, 1);
  EXPECT_TRUE(o.won) << scene << ": not won within " << kBudgetSeconds << " s (ran " << o.gameTime << " s)";
  // The result table adds up: money = combo points + the difficulty bonus + the rounded score.
  const auto& r = o.report;
  if (o.won) {
    const int bonus = Constants::BonusMoney[0].Value;
    const int rounded = static_cast<int>(std::nearbyint(r["score"].get<double>()));
    EXPECT_EQ(r["moneyCredited"].get<int>(), r["comboPoints"].get<int>() + bonus + rounded) << scene;
  }
}

INSTANTIATE_TEST_SUITE_P(Campaign, CampaignLevel, ::testing::ValuesIn(CampaignScenes()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

TEST_F(CampaignLevels, TheSameSeedGivesTheSameReport) {
  const auto levels = AuthoredLevels();
  if (levels.empty()) GTEST_SKIP() << "no authored levels";
  const std::string scene = levels.front();
  nlohmann::json a = PlayWithBot(scene, 7).report;
  nlohmann::json b = PlayWithBot(scene, 7).report;
  a.erase("profile");  // the profile carries over between the two runs
  b.erase("profile");
  EXPECT_EQ(a.dump(), b.dump());
}

}  // namespace
}  // namespace inkfront
