// The end of a battle: the result table, its reward, the next level, the analytics report.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "adverts/analytics.h"
#include "battle/level.h"
#include "battle/level_fixture.h"
#include "battle/level_reward.h"
#include "battle/level_text.h"
#include "battle/register_level.h"
#include "creatures/creature_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/storage/data_dir.h"
#include "engine/time/clock.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "meta/gameplay_manager.h"
#include "meta/rate_manager.h"
#include "meta/settings.h"

namespace inkfront::test {
namespace {

// Supplies the level with the result table's labels, buttons and stamp, counts its win and lose
// events, and notes the profile's money, experience and keys before the battle. The profile is
// reached through a static call and not through w, so tests compare gains with these starting
// values instead of expecting totals.
class LevelResult : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterLevelComponents();
    dataDir_ = std::make_unique<TestDataDir>("inkfront-result-");
    Level& l = *w.level;
    l.finalMoneyText = MakeText("Money");
    l.finalExperienceText = MakeText("Experience");
    l.finalKillsText = MakeText("Kills");
    l.finalTimeText = MakeText("Time");
    l.finalButtonResultSwitchedText = MakeText("Result label");
    table = w.world.CreateObject("Result table");
    table->SetActive(false);
    l.popUpResult = table;
    resultButton = w.world.CreateObject("Result button")->AddComponent<ink::Button>();
    l.result = resultButton;
    doubleButton = w.world.CreateObject("Double");
    l.button = doubleButton;
    ink::GameObject* stamp = w.world.CreateObject("x2");
    stamp->SetActive(false);
    l.x2 = stamp->AddComponent<ink::Animator>();
    wins_ = Level::EventWin.Subscribe([this] { ++wins; });
    loses_ = Level::EventLose.Subscribe([this] { ++loses; });
    money0 = GameplayManager::User().Money;
    exp0 = GameplayManager::User().Experience;
    keys0 = GameplayManager::User().KeyCount;
  }
  void TearDown() override {
    // The events are static and the handlers capture this fixture, so they must be cut before it
    // is destroyed.
    wins_.Disconnect();
    loses_.Disconnect();
    ink::Time::SetTimeScale(1);
    dataDir_.reset();
  }

  ink::Text* MakeText(const std::string& name) { return w.world.CreateObject(name)->AddComponent<ink::Text>(); }

  // Call it before the first frame: each test that uses it runs a frame next and only then kills,
  // so the level has its enemy total before the count goes down.
  void Enemies(std::int32_t total) {
    auto* s = w.world.CreateObject("Spawner")->AddComponent<FakeSpawner>();
    s->total = total;
    w.level->instanceEnemy = &s->Owner();
  }

  // Deals 1000 damage to a dummy made with 10, so one hit is enough. The level reacts within
  // ApplyDamage, so results can be read without running a frame.
  void Kill(const std::string& tag) {
    Dummy* d = w.MakeDummy({0, 0, 0}, 0, 10);
    d->Owner().SetTag(tag);
    DamagerArgs hit;
    hit.Damage = 1000;
    d->ApplyDamage(hit);
  }

  // A file that was never written reads as an empty list, while a broken line makes parse throw
  // and fails the test.
  std::vector<nlohmann::json> Analytics() const {
    std::vector<nlohmann::json> lines;
    std::ifstream in(dataDir_->Path() / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }

  // Counts 60 frames to a second and adds two spare ones, so that a delay has run out: 0.5 gives
  // 32 frames.
  void Seconds(float s) { w.Frames(static_cast<int>(s * 60) + 2); }
  std::int32_t MoneyGained() const { return GameplayManager::User().Money - money0; }
  std::int32_t ExpGained() const { return GameplayManager::User().Experience - exp0; }

  CreatureWorld w;
  ink::GameObject* table = nullptr;
  ink::GameObject* doubleButton = nullptr;
  ink::Button* resultButton = nullptr;
  int wins = 0, loses = 0;
  std::int32_t money0 = 0, exp0 = 0, keys0 = 0;

 private:
  std::unique_ptr<TestDataDir> dataDir_;
  ink::Connection wins_, loses_;
};

// Medium, 12 enemy kills, one double kill: 1 + 6 + 12 = 19 money and 1 + 4 + 12 = 17 experience;
// doubling credits the same again and shows 38 and 34.
TEST_F(LevelResult, WorkedExampleMediumTwelveKillsOneDoubleKill) {
  Level::LevelData = {TypeLevel::Destroyer, DifficultyType::Medium, "Desert Outpost", 4};
  // Level 4 is won while 3 are opened, so the count goes to 4 + 1 = 5.
  GameplayManager::User().LevelDOpenedCount = 3;
  Enemies(12);
  w.Frames(1);
  for (int i = 0; i < 12; ++i) {
    // Reports the series bonus by hand between the first and second kill; it is the 1 in both
    // reward sums.
    if (i == 1) w.level->UpdateBodyCount(Level::GetBonusValue(ToInt(TypeNotificationSeries::doublekill)));
    Kill("enemy");
  }
  EXPECT_EQ(wins, 1);
  EXPECT_TRUE(w.level->BattleEnded());
  EXPECT_EQ(GameplayManager::User().LevelDOpenedCount, 5);  // the next level opens at once
  EXPECT_FALSE(w.level->TableShown());
  EXPECT_FALSE(table->ActiveSelf());
  EXPECT_EQ(MoneyGained(), 0);

  Seconds(Level::kResultDelay);
  ASSERT_TRUE(w.level->TableShown());
  EXPECT_TRUE(table->ActiveSelf());
  EXPECT_EQ(w.level->finalMoneyText->text, "19");
  EXPECT_EQ(w.level->finalExperienceText->text, "17");
  EXPECT_EQ(w.level->finalKillsText->text, "12");
  EXPECT_EQ(w.level->finalButtonResultSwitchedText->text, LevelText("continue"));
  EXPECT_EQ(MoneyGained(), 19);
  EXPECT_EQ(ExpGained(), 17);
  EXPECT_EQ(GameplayManager::User().KeyCount, keys0 + 1);

  w.level->X2Reward();
  EXPECT_EQ(w.level->finalMoneyText->text, "38");
  EXPECT_EQ(w.level->finalExperienceText->text, "34");
  EXPECT_EQ(MoneyGained(), 38);
  EXPECT_EQ(ExpGained(), 34);
  EXPECT_FALSE(doubleButton->ActiveSelf());
  EXPECT_TRUE(w.level->x2->Owner().ActiveSelf());
  w.level->X2Reward();  // a second press credits nothing more
  EXPECT_EQ(MoneyGained(), 38);

  // One line only, although X2Reward ran twice after the table. Its score is the level number 4,
  // not the 12 kills.
  const auto lines = Analytics();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], nlohmann::json({{"event", "progression"},
                                      {"status", "complete"},
                                      {"progression", "Destroyer Desert Outpost"},
                                      {"score", 4}}));
}

struct RewardCase {
  float score;
  DifficultyType difficulty;
  std::int32_t combo;
  LevelReward reward;
};

// Each sum is rounded score + difficulty bonus + combo. The bonuses for money and experience are 3
// and 2 on easy, 6 and 4 on medium, 9 and 6 on hard. So 2.5 on hard with combo 1 rounds to 2 and
// gives 2 + 9 + 1 = 12 and 2 + 6 + 1 = 9, while 13.5 on easy rounds up to 14 and gives 17 and 16.
TEST(LevelReward, ScoreRoundsHalvesToEvenAndAddsTheBonuses) {
  const RewardCase cases[] = {
      {12.0f, DifficultyType::Medium, 1, {19, 17}}, {12.5f, DifficultyType::Easy, 0, {15, 14}},
      {13.5f, DifficultyType::Easy, 0, {17, 16}},   {2.5f, DifficultyType::Hard, 1, {12, 9}},
      {0.5f, DifficultyType::Easy, 0, {3, 2}},      {1.5f, DifficultyType::Hard, 0, {11, 8}},
  };
  for (const RewardCase& c : cases) {
    SCOPED_TRACE(c.score);
    EXPECT_EQ(ComputeReward(c.combo, c.difficulty, c.score), c.reward);
  }
}

TEST_F(LevelResult, ASecondEndChangesNothing) {
  Level::LevelData = {TypeLevel::Destroyer, DifficultyType::Easy, "Harbour", 0};
  Enemies(1);
  w.Frames(1);
  Kill("player");  // the player falls first
  Kill("enemy");   // then the last enemy
  Kill("enemy");   // and one more past zero
  EXPECT_EQ(loses, 1);
  EXPECT_EQ(wins, 0);
  EXPECT_EQ(w.level->currentGameResult, GameResult::Lose);
  EXPECT_FALSE(w.level->ShowResultTable(GameResult::Win, 0));

  Seconds(Level::kResultDelay + 1);
  // Opening the table again must not pay, add a listener or write a line a second time, which the
  // checks below cover.
  w.level->EndLevelShowTable();  // a mission opening it again
  // Kills during the delay still count: 2 × 0.5 rounds to 1.
  EXPECT_EQ(MoneyGained(), 0 + 3 + 1);
  EXPECT_EQ(GameplayManager::User().KeyCount, keys0);  // no key for a defeat
  EXPECT_EQ(w.level->finalButtonResultSwitchedText->text, LevelText("restart"));
  EXPECT_EQ(resultButton->onClick.ListenerCount(), 1u);
  const auto lines = Analytics();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["status"], "fail");
}

// The hostage's tag alone ends the battle here, with no spawner set. The result is Lose and the
// table still comes after the usual delay, but code that listens to EventLose hears nothing.
TEST_F(LevelResult, HostageDeathLosesWithoutTheLoseEvent) {
  w.Frames(1);
  Kill("hostage");
  EXPECT_EQ(loses, 0);
  EXPECT_EQ(w.level->currentGameResult, GameResult::Lose);
  Seconds(Level::kResultDelay);
  EXPECT_TRUE(w.level->TableShown());
}

TEST_F(LevelResult, DuelTableContinuesToTheMenuWithoutKey) {
  Level::LevelData = CurrentLevelData::Duel();
  w.Frames(1);
  // The second argument is the delay in seconds, so this table comes after half a second.
  ASSERT_TRUE(w.level->ShowResultTable(GameResult::Win, 0.5f));
  Seconds(0.5f);
  EXPECT_TRUE(w.level->TableShown());
  EXPECT_EQ(w.level->finalButtonResultSwitchedText->text, LevelText("continue"));
  EXPECT_EQ(GameplayManager::User().KeyCount, keys0);
  EXPECT_EQ(MoneyGained(), 9);  // the duel is hard: 0 + 9 + 0
}

// The count becomes the larger of its old value and the level number plus one: 3 opened with
// number 7 gives 8, while 12 opened with number 8 stays 12.
TEST_F(LevelResult, MissionOrSurvivalWinOpensTheNextMissionOnlyWhenHigher) {
  // Survival levels sit in the mission list, so they open its next entry too.
  struct Case {
    TypeLevel type;
    std::int32_t opened, number, expected;
  };
  for (const Case c : {Case{TypeLevel::Mission, 3, 2, 3}, Case{TypeLevel::Mission, 3, 3, 4}, Case{TypeLevel::Mission, 3, 7, 8},
                       Case{TypeLevel::Survival, 8, 8, 9}, Case{TypeLevel::Survival, 12, 8, 12}}) {
    // A level accepts only one result, so each case needs a world of its own.
    CreatureWorld local;
    GameplayManager::User().LevelMOpenedCount = c.opened;
    const std::int32_t destroyer = GameplayManager::User().LevelDOpenedCount;
    Level::LevelData = {c.type, DifficultyType::Easy, "Rescue", c.number};
    local.level->ShowResultTable(GameResult::Win, 1);
    EXPECT_EQ(GameplayManager::User().LevelMOpenedCount, c.expected) << c.number;
    EXPECT_EQ(GameplayManager::User().LevelDOpenedCount, destroyer);
  }
}

TEST_F(LevelResult, EveryWonLevelLeavesItsNumberForTheRatingPromptALossDoesNot) {
  struct Case {
    TypeLevel type;
    GameResult result;
    std::int32_t number, expected;
  };
  for (const Case c : {Case{TypeLevel::Destroyer, GameResult::Win, 5, 5}, Case{TypeLevel::Mission, GameResult::Win, 1, 1},
                       Case{TypeLevel::Destroyer, GameResult::Lose, 10, 0}}) {
    CreatureWorld local;
    // Zero marks that nothing was stored: the lost level 10 must leave it, where a won one puts
    // its number.
    RateManager::lastOpenedLevel = 0;
    Level::LevelData = {c.type, DifficultyType::Easy, "Rated", c.number};
    local.level->ShowResultTable(c.result, 1);
    EXPECT_EQ(RateManager::lastOpenedLevel, c.expected) << c.number;
  }
  RateManager::lastOpenedLevel = 0;
}

TEST_F(LevelResult, ProfilesSoundAndMusicOffHoldInABattleThatDidNotPassTheMenu) {
  UserSO& user = GameplayManager::User();
  user.Sound = false;
  user.Music = false;
  auto* music = w.world.CreateObject("Music")->AddComponent<ink::AudioSource>();
  music->volume = 0.45f;
  w.level->backMusic = music;
  Enemies(1);
  w.Frames(1);
  EXPECT_FALSE(Settings::Sound);
  EXPECT_EQ(ink::AudioSystem::Of(w.world).ListenerVolume(), 0.f);
  EXPECT_EQ(music->volume, 0.f);
  Kill("enemy");
  Seconds(Level::kResultDelay);
  ASSERT_TRUE(w.level->TableShown());
  EXPECT_EQ(music->volume, 0.f) << "the result table's quieter music stays off";

  // Profile and settings outlive this world, so both are switched on again for the tests that
  // follow.
  user.Sound = user.Music = true;
  Settings::ApplyProfile(user);
}

TEST_F(LevelResult, LostMissionOrSurvivalShowsItsBriefingAWaveBattleDoesNot) {
  struct Case {
    TypeLevel type;
    int briefings;
  };
  for (const Case c : {Case{TypeLevel::Mission, 1}, Case{TypeLevel::Survival, 1}, Case{TypeLevel::Destroyer, 0}}) {
    CreatureWorld local;
    int briefings = 0;
    auto sub = Level::EventMissionLose.Subscribe([&] { ++briefings; });
    Level::LevelData = {c.type, DifficultyType::Easy, "Rescue", 1};
    // The event is raised during the call; the case runs no frames, so its delay of 1 never
    // passes.
    local.level->ShowResultTable(GameResult::Lose, 1);
    EXPECT_EQ(briefings, c.briefings) << static_cast<int>(c.type);
    // The handler refers to the local counter, so it has to go before the counter does.
    sub.Disconnect();
  }
}

// A regular file stands where the parent folder should be, so sub cannot be created inside it and
// the write must fail. The event is then dropped without an exception reaching the caller.
TEST(Analytics, UnwritableFolderLosesTheEventQuietly) {
  const auto file = std::filesystem::temp_directory_path() / "inkfront-analytics-not-a-folder";
  std::ofstream(file) << "x";
  ink::DataDir::Set(file / "sub");
  EXPECT_NO_THROW(Analytics::ProgressionEvent(ProgressionStatus::Complete, "Destroyer X", 1));
  ink::DataDir::Set({});
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace inkfront::test
