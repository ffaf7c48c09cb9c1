// End to end through the menu: the program started with the campaign bot plays the first start's
// training level and then the campaign from the map, and its report and the profile agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../support/temp_dir.h"
#include "app/program.h"
#include "app/registration.h"
#include "core/user_so.h"
#include "engine/object/assets.h"
#include "meta/game_data.h"
#include "meta/start_profile.h"
#include "engine/storage/preferences.h"

namespace inkfront {
namespace {

// Runs the program as a player would start it, with the bot; the report as JSON.
nlohmann::json RunCampaign(const std::vector<std::string>& flags) {
  ink::test::TempDir data;
  const std::string report = (data.Path() / "run.json").string();
  ink::Preferences::Reload();
  // A new run of the program: the start profile as authored (earlier runs in this process
  // changed it).
  if (LoadGameData()) *StartProfile(PATH_START_PROFILE) = LoadUserSO(PATH_START_PROFILE);
  std::vector<std::string> args{"--headless", "--autoplay", "--data-dir", data.Path().string(), "--report", report};
  args.insert(args.end(), flags.begin(), flags.end());
  EXPECT_EQ(RunProgram(args), 0);
  return nlohmann::json::parse(std::ifstream(report));
}

// Money, experience and keys of the profile after are those before plus what the battles credited.
void ExpectReportAndProfileAgree(const nlohmann::json& r, const std::string& run) {
  ASSERT_TRUE(r.contains("battles") && r.contains("profileBefore") && r.contains("profileAfter")) << run;
  int money = 0, experience = 0, keys = 0;
  for (const auto& b : r["battles"]) {
    money += b["money"].get<int>();
    experience += b["experience"].get<int>();
    if (b["result"] == "Win" && b["type"] != "Other") ++keys;
  }
  const nlohmann::json& before = r["profileBefore"];
  const nlohmann::json& after = r["profileAfter"];
  EXPECT_EQ(before["money"], 50) << run << ": a new player";
  EXPECT_EQ(before["experience"], 50) << run;
  EXPECT_EQ(after["money"].get<int>(), before["money"].get<int>() + money) << run;
  EXPECT_EQ(after["experience"].get<int>(), before["experience"].get<int>() + experience) << run;
  EXPECT_EQ(after["keys"].get<int>(), before["keys"].get<int>() + keys) << run << ": a won campaign level gives a key";
}

TEST(CampaignBot, ThreeBattlesThroughTheMenuWithEveryWinDoubledAddUpInTheReportAndTheProfile) {
  const nlohmann::json r = RunCampaign({"--levels", "3", "--seed", "1"});
  ExpectReportAndProfileAgree(r, "easy");
  EXPECT_FALSE(r.contains("campaignStopped")) << r["campaignStopped"];
  EXPECT_EQ(r["scene"], "Menu") << "the run ends back in the menu";
  const nlohmann::json& battles = r["battles"];
  ASSERT_EQ(battles.size(), 3u);
  EXPECT_EQ(battles[0]["scene"], "Training") << "a new player starts in the training level";
  // The bot takes the first open level it has not won: after Training, Destroyer 1, then 2.
  EXPECT_EQ(battles[1]["scene"], "Destroyer 1");
  int destroyerWins = 0, wins = 0;
  for (const auto& b : battles) {
    EXPECT_EQ(b["difficulty"], "Easy");
    if (b["result"] == "Win" && b["type"] == "Destroyer") ++destroyerWins;
    if (b["result"] == "Win") ++wins;
    // The house advert is ready on the result table of a win: the bot watches it and the table
    // credits the reward twice (the profile check above adds the doubled amounts up).
    EXPECT_EQ(b["doubled"], b["result"] == "Win") << b["scene"];
  }
  EXPECT_EQ(r["bot"]["rewardsDoubled"], wins);
  if (battles[1]["result"] == "Win") {
    EXPECT_EQ(battles[2]["scene"], "Destroyer 2");
  }
  // Three entries are open from the start; each Destroyer won opens the one after it.
  EXPECT_EQ(r["profileAfter"]["destroyerLevelsOpen"].get<int>(), std::max(3, destroyerWins + 1));
}

TEST(CampaignBot, MissionListOnlyTakesTheMapsMissionPageAfterTraining) {
  const nlohmann::json r = RunCampaign({"--levels", "3", "--seed", "1", "--campaign", "missions"});
  ExpectReportAndProfileAgree(r, "missions");
  const nlohmann::json& battles = r["battles"];
  ASSERT_EQ(battles.size(), 3u);
  EXPECT_EQ(battles[0]["scene"], "Training");
  EXPECT_EQ(battles[1]["scene"], "Mission 1");
  EXPECT_EQ(battles[1]["type"], "Mission");
  EXPECT_EQ(battles[1]["result"], "Win");
  EXPECT_EQ(battles[2]["scene"], "Mission 2");
  EXPECT_EQ(r["profileAfter"]["destroyerLevelsOpen"], r["profileBefore"]["destroyerLevelsOpen"]);
}

TEST(CampaignBot, LevelsCountsEveryBattleOnMediumAndALostLevelIsPlayedAgain) {
  // A lost level's button plays it again, and the replay counts as a battle. Since unlimited
  // ammunition no longer runs dry the bot seldom loses on Medium (none in these seeds), so the
  // replay rule is checked wherever a loss happens.
  for (const char* seed : {"2", "4"}) {
    const nlohmann::json r = RunCampaign({"--levels", "6", "--seed", seed, "--difficulty", "medium"});
    ExpectReportAndProfileAgree(r, std::string("medium, seed ") + seed);
    ASSERT_EQ(r["battles"].size(), 6u) << seed;
    const nlohmann::json& battles = r["battles"];
    for (std::size_t i = 0; i < battles.size(); ++i) {
      const nlohmann::json& b = battles[i];
      if (b["type"] == "Other") continue;  // the first start's training runs at the menu's Easy
      EXPECT_EQ(b["difficulty"], "Medium") << seed << " " << b["scene"];
      if (b["result"] == "Lose" && i + 1 < battles.size()) {
        EXPECT_EQ(battles[i + 1]["scene"], b["scene"]) << seed;
      }
    }
  }
}

}  // namespace
}  // namespace inkfront
