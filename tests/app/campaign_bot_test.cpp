// End to end through the menu: the program started with the campaign bot plays the first start's
// training level and then the campaign from the map, and its report and the profile agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "../support/temp_dir.h"
#include "app/program.h"
#include "engine/storage/preferences.h"

namespace inkfront {
namespace {

TEST(CampaignBot, ThreeBattlesThroughTheMenuAddUpInTheReportAndTheProfile) {
  ink::test::TempDir data;
  const std::string report = (data.Path() / "run.json").string();
  ink::Preferences::Reload();
  ASSERT_EQ(RunProgram({"--headless", "--autoplay", "--levels", "3", "--seed", "1", "--data-dir", data.Path().string(),
                        "--report", report}),
            0);
  nlohmann::json r = nlohmann::json::parse(std::ifstream(report));
  ASSERT_TRUE(r.contains("battles") && r.contains("profileBefore") && r.contains("profileAfter")) << r.dump();
  EXPECT_FALSE(r.contains("campaignStopped")) << r["campaignStopped"];
  EXPECT_EQ(r["scene"], "Menu") << "the run ends back in the menu";

  const nlohmann::json& battles = r["battles"];
  ASSERT_EQ(battles.size(), 3u);
  EXPECT_EQ(battles[0]["scene"], "Training") << "a new player starts in the training level";
  int money = 0, experience = 0, wins = 0, destroyerWins = 0;
  for (const auto& b : battles) {
    money += b["money"].get<int>();
    experience += b["experience"].get<int>();
    EXPECT_EQ(b["difficulty"], "Easy");
    if (b["result"] == "Win") ++wins;
    if (b["result"] == "Win" && b["type"] == "Destroyer") ++destroyerWins;
  }
  // The bot takes the first open level it has not won: after Training, Destroyer 1, then 2.
  EXPECT_EQ(battles[1]["scene"], "Destroyer 1");
  if (battles[1]["result"] == "Win") {
    EXPECT_EQ(battles[2]["scene"], "Destroyer 2");
  }

  const nlohmann::json& before = r["profileBefore"];
  const nlohmann::json& after = r["profileAfter"];
  EXPECT_EQ(before["money"], 50);
  EXPECT_EQ(before["experience"], 50);
  EXPECT_EQ(after["money"].get<int>(), before["money"].get<int>() + money);
  EXPECT_EQ(after["experience"].get<int>(), before["experience"].get<int>() + experience);
  EXPECT_EQ(after["keys"].get<int>(), before["keys"].get<int>() + destroyerWins) << "a won campaign level gives a key";
  // Destroyer 1 and 2 won: the map opens up to the fourth entry (three are open from the start).
  EXPECT_EQ(after["destroyerLevelsOpen"].get<int>(), std::max(3, destroyerWins + 1));
  EXPECT_GE(wins, 2);
}

}  // namespace
}  // namespace inkfront
