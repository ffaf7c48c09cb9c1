// The level controller's counters, score, victory and defeat, and the battle's pause.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/level.h"
#include "battle/level_fixture.h"
#include "battle/level_reward.h"
#include "battle/level_text.h"
#include "battle/register_level.h"
#include "creatures/creature_fixture.h"
#include "engine/base/format.h"
#include "engine/storage/data_dir.h"
#include "engine/time/clock.h"
#include "engine/ui/button.h"
#include "engine/text/shaping.h"
#include "engine/ui/text.h"
#include "localization/localization_service.h"
#include "localization/system_language.h"
#include "meta/gameplay_manager.h"

namespace inkfront::test {
namespace {

// A battle whose level shows its counters in texts and reads its totals from fake spawners.
class LevelBattle : public ::testing::Test {
 protected:
  // Every object the level writes to is a bare one made here, so the tests can read the texts
  // without a HUD template. The two panels start inactive because the tests check whether the
  // level opens them.
  void SetUp() override {
    RegisterLevelComponents();
    dataDir_ = std::make_unique<TestDataDir>("inkfront-level-");
    Level& l = *w.level;
    l.killsCount = MakeText("Kills");
    l.amountEnemyText = MakeText("Enemies");
    l.amountAllyText = MakeText("Allies");
    l.scoreText = MakeText("Score");
    l.comboCountText = MakeText("Combo");
    l.wavesText = MakeText("Wave");
    l.difficaltyLevelText = MakeText("Difficulty");
    l.finalMoneyText = MakeText("Money");
    l.finalExperienceText = MakeText("Experience");
    l.finalKillsText = MakeText("Final kills");
    l.finalTimeText = MakeText("Final time");
    l.finalDifficaltyText = MakeText("Final difficulty");
    l.finalButtonResultSwitchedText = MakeText("Result label");
    table = w.world.CreateObject("Result table");
    table->SetActive(false);
    l.popUpResult = table;
    pausePanel = w.world.CreateObject("Pause panel");
    pausePanel->SetActive(false);
    l.popUpPause = pausePanel;
    resultButton = w.world.CreateObject("Result button")->AddComponent<ink::Button>();
    l.result = resultButton;
    doubleButton = w.world.CreateObject("Double");
    l.button = doubleButton;
    // The events belong to the class and not to one level, so they outlive the fixture. The
    // handlers capture this and must be disconnected in TearDown.
    wins_ = Level::EventWin.Subscribe([this] { ++wins; });
    loses_ = Level::EventLose.Subscribe([this] { ++loses; });
  }
  void TearDown() override {
    wins_.Disconnect();
    loses_.Disconnect();
    // Pausing and the level's own time scale change a global value, which would slow or stop the
    // tests that follow.
    ink::Time::SetTimeScale(1);
    dataDir_.reset();
  }

  ink::Text* MakeText(const std::string& name) { return w.world.CreateObject(name)->AddComponent<ink::Text>(); }

  // Gives the level totals to read without spawning anything. The level reads them on its first
  // frame, so a spawner has to be made and assigned before that.
  FakeSpawner* Spawner(std::int32_t total, std::int32_t waves = 3) {
    auto* s = w.world.CreateObject("Spawner")->AddComponent<FakeSpawner>();
    s->total = total;
    s->waves = waves;
    return s;
  }

  // No armour and 10 health. The tag alone decides how the level counts the death, and it has to
  // be set before the kill.
  Dummy* Tagged(const std::string& tag) {
    Dummy* d = w.MakeDummy({0, 0, 0}, 0, 10);
    d->Owner().SetTag(tag);
    return d;
  }

  // A lethal hit: the armour of 0 holds, so the health takes a quarter of it.
  static void Kill(Creature* c) {
    DamagerArgs hit;
    // A quarter of 1000 is 250, far above the 10 health of the dummies.
    hit.Damage = 1000;
    c->ApplyDamage(hit);
  }

  CreatureWorld w;
  ink::GameObject* table = nullptr;
  ink::GameObject* pausePanel = nullptr;
  ink::GameObject* doubleButton = nullptr;
  ink::Button* resultButton = nullptr;
  int wins = 0, loses = 0;

 private:
  std::unique_ptr<TestDataDir> dataDir_;
  ink::Connection wins_, loses_;
};

TEST_F(LevelBattle, FirstFrameFillsTheHudFromTheSpawners) {
  Level& l = *w.level;
  // The level is given the object and not the component, and finds the spawner on it by itself.
  l.instanceEnemy = &Spawner(7, 4)->Owner();
  l.instanceAlly = &Spawner(2)->Owner();
  w.Frames(1);
  EXPECT_EQ(l.countEnemy, 7);
  EXPECT_EQ(l.countAlly, 2);
  // Waves are passed as a zero-based index, so the first of four is 0.
  EXPECT_EQ(l.wavesText->text, WaveText(0, 4));
  EXPECT_EQ(l.amountEnemyText->text, LevelText("left") + " 7");
  EXPECT_EQ(l.amountAllyText->text, LevelText("amount_ally") + " 2");
  EXPECT_EQ(l.killsCount->text, LevelText("kills_count") + " 0");
  EXPECT_EQ(l.difficaltyLevelText->text, LevelText("dif") + " " + LevelText("easy"));
  EXPECT_EQ(l.finalDifficaltyText->text, LevelText("easy"));
  EXPECT_EQ(l.scoreText->text, "0.0 " + LevelText("score"));
  EXPECT_EQ(l.comboCountText->text, "0 " + LevelText("compo_point"));
  l.UpdateWave(2);
  EXPECT_EQ(l.wavesText->text, WaveText(2, 4));
}

TEST_F(LevelBattle, WithoutEnemySpawnerThereIsNoWaveText) {
  // A marker text: if the first frame or UpdateWave wrote anything, it would be gone.
  w.level->wavesText->text = "untouched";
  w.Frames(1);
  w.level->UpdateWave(1);
  EXPECT_EQ(w.level->wavesText->text, "untouched");
  EXPECT_EQ(w.level->countEnemy, 0);
}

// What one death must leave behind in a battle of 3 enemies and 2 allies.
struct DeathCase {
  const char* tag;
  int kills;
  int enemiesLeft;
  int alliesLeft;
  bool ended;
  int loses;
};

TEST_F(LevelBattle, EachKindOfDeathCountsAsItShould) {
  // Enemy, zombie and car are kills and bring 3 enemies down to 2. An ally lowers only the allies,
  // from 2 to 1. A dead hostage ends the battle as lost but does not raise EventLose; a dead
  // player does both. A box changes nothing.
  const DeathCase cases[] = {
      {"enemy", 1, 2, 2, false, 0},  {"zombie", 1, 2, 2, false, 0}, {"car", 1, 2, 2, false, 0},
      {"ally", 0, 3, 1, false, 0},   {"hostage", 0, 3, 2, true, 0}, {"player", 0, 3, 2, true, 1},
      {"box", 0, 3, 2, false, 0},
  };
  w.level->SetEnabled(false);  // only the per-case battles listen
  for (const DeathCase& c : cases) {
    SCOPED_TRACE(c.tag);
    CreatureWorld local;  // a fresh battle per case
    Level& l = *local.level;
    auto* enemy = local.world.CreateObject("Enemies")->AddComponent<FakeSpawner>();
    enemy->total = 3;
    auto* ally = local.world.CreateObject("Allies")->AddComponent<FakeSpawner>();
    ally->total = 2;
    l.instanceEnemy = &enemy->Owner();
    l.instanceAlly = &ally->Owner();
    int lost = 0;
    auto sub = Level::EventLose.Subscribe([&] { ++lost; });
    local.Frames(1);
    Dummy* d = local.MakeDummy({0, 0, 0}, 0, 10);
    d->Owner().SetTag(c.tag);
    Kill(d);
    EXPECT_EQ(l.countKills, c.kills);
    EXPECT_EQ(l.currentLevelKills, static_cast<float>(c.kills));
    EXPECT_EQ(l.countEnemy, c.enemiesLeft);
    EXPECT_EQ(l.countAlly, c.alliesLeft);
    EXPECT_EQ(l.BattleEnded(), c.ended);
    if (c.ended) {
      EXPECT_EQ(l.currentGameResult, GameResult::Lose);
    }
    EXPECT_EQ(lost, c.loses);
    // The handler refers to a counter local to this round, so it must not stay subscribed beyond
    // it.
    sub.Disconnect();
  }
}

TEST_F(LevelBattle, KillsAddTheDifficultysScoreAndShowIt) {
  // Chosen before the first frame. Each kill on this difficulty is worth 1.5 points, so three give
  // 4.5 and the fourth makes 6.0.
  Level::LevelData.Difficulty = DifficultyType::Hard;
  // Five enemies for four kills: one is left, so the battle does not end while the score is being
  // checked.
  w.level->instanceEnemy = &Spawner(5)->Owner();
  w.Frames(1);
  Kill(Tagged("enemy"));
  Kill(Tagged("zombie"));
  Kill(Tagged("car"));
  EXPECT_FLOAT_EQ(w.level->score, 4.5f);
  EXPECT_EQ(w.level->scoreText->text, "4.5 " + LevelText("score"));
  Kill(Tagged("enemy"));
  EXPECT_EQ(w.level->scoreText->text, "6.0 " + LevelText("score")) << "one decimal whatever the score";
  EXPECT_EQ(w.level->killsCount->text, LevelText("kills_count") + " 4");
  EXPECT_EQ(w.level->amountEnemyText->text, LevelText("left") + " 1");
}

TEST_F(LevelBattle, LastEnemyWinsUnlessTheMissionDecides) {
  w.level->SetEnabled(false);
  for (bool extraCondition : {false, true}) {
    SCOPED_TRACE(extraCondition);
    CreatureWorld local;
    // With this flag set, running out of enemies is not enough: the second kill raises no win and
    // the battle stays open for the mission to decide.
    local.level->additionalVictoryConditions = extraCondition;
    auto* enemy = local.world.CreateObject("Enemies")->AddComponent<FakeSpawner>();
    enemy->total = 2;
    local.level->instanceEnemy = &enemy->Owner();
    int won = 0;
    auto sub = Level::EventWin.Subscribe([&] { ++won; });
    local.Frames(1);
    for (int i = 0; i < 2; ++i) {
      Dummy* d = local.MakeDummy({0, 0, 0}, 0, 10);
      d->Owner().SetTag("enemy");
      Kill(d);
    }
    EXPECT_EQ(won, extraCondition ? 0 : 1);
    EXPECT_EQ(local.level->BattleEnded(), !extraCondition);
    sub.Disconnect();
  }
}

TEST_F(LevelBattle, TimeCountsGameTimeOnlyAndPauseStopsIt) {
  // The level puts its own scale into force on its first frame, which is why one frame runs before
  // the check.
  w.level->TimeScaleLevel = 0.5f;
  w.Frames(1);
  EXPECT_FLOAT_EQ(ink::Time::TimeScale(), 0.5f);
  w.Frames(60);
  const float before = w.level->currentLevelTime;
  // 61 frames have run by now, and at half speed they make about 0.51 s of level time.
  EXPECT_NEAR(before, 0.5f * 61 / 60, 0.02f);

  w.level->Pause();
  EXPECT_TRUE(w.level->IsPause);
  EXPECT_EQ(ink::Time::TimeScale(), 0.0f);
  EXPECT_TRUE(pausePanel->ActiveSelf());
  // A full second of frames at a scale of 0 must add nothing to the level time.
  w.Frames(60);
  EXPECT_FLOAT_EQ(w.level->currentLevelTime, before);

  w.level->UnPause();
  EXPECT_FALSE(w.level->IsPause);
  // Play resumes at the level's own 0.5; going back to 1 would double the speed of a slowed level.
  EXPECT_FLOAT_EQ(ink::Time::TimeScale(), 0.5f);
  EXPECT_FALSE(pausePanel->ActiveSelf());
  w.Frames(60);
  EXPECT_GT(w.level->currentLevelTime, before);
}

TEST_F(LevelBattle, PauseButtonsReachTheLevelByName) {
  w.Frames(1);
  // Buttons reach the method by its name as a string, so the compiler will not notice if Pause or
  // UnPause is renamed. The result is true when the name was found.
  EXPECT_TRUE(w.level->CallMethod("Pause"));
  EXPECT_TRUE(w.level->IsPause);
  EXPECT_TRUE(w.level->CallMethod("UnPause"));
  EXPECT_FALSE(w.level->IsPause);
}

struct BonusCase {
  TypeNotificationSeries series;
  std::int32_t bonus;
};

TEST(LevelBonus, SeriesBonusesFollowTheTable) {
  const BonusCase cases[] = {{TypeNotificationSeries::doublekill, 1}, {TypeNotificationSeries::ace, 3},
                             {TypeNotificationSeries::rampage, 3},    {TypeNotificationSeries::unstoppable, 2},
                             {TypeNotificationSeries::megakill, 2}};
  for (const BonusCase& c : cases) EXPECT_EQ(Level::GetBonusValue(ToInt(c.series)), c.bonus) << ToInt(c.series);
  // Numbers outside the table, below as well as above it, are worth nothing.
  EXPECT_EQ(Level::GetBonusValue(-1), 0);
  EXPECT_EQ(Level::GetBonusValue(12), 0);
}

TEST_F(LevelBattle, ComboPointsAddUpAndShow) {
  w.Frames(1);
  // The ace adds 3 and the headshot 1. The points add up to 4; the second bonus does not replace
  // the first.
  w.level->UpdateBodyCount(Level::GetBonusValue(ToInt(TypeNotificationSeries::ace)));
  w.level->UpdateBodyCount(Level::GetBonusValue(ToInt(TypeNotificationSeries::headshot)));
  EXPECT_EQ(w.level->comboPoint, 4);
  EXPECT_EQ(w.level->comboCountText->text, "4 " + LevelText("compo_point"));
}

// The real sheet, in the language of each case; English again afterwards, since the service's
// language outlives it.
class SheetLanguage {
 public:
  // The service lives in the given world and the destructor still uses it, so this object has to
  // be declared after the world and thus be destroyed before it.
  SheetLanguage(ink::World& world, int language) {
    service_ = world.CreateObject("Localization")->AddComponent<LocalizationService>();
    service_->ChangeLanguage(language);
  }
  ~SheetLanguage() { service_->ChangeLanguage(SystemLanguage::English); }

 private:
  LocalizationService* service_;
};

TEST_F(LevelBattle, HudLinesWithTheRealSheetShowTheWaveFrom1AndAreShapedWholeInArabic) {
  struct Case {
    int language;
    std::string kills, difficulty, wave, lastWave, score;
  };
  // Arabic lines are composed in logical order and shaped once: the number follows the label's
  // colon on the left, and the difficulty's two words keep their reading order.
  const Case cases[] = {
      {SystemLanguage::English, "Kills: 1", "Difficulty: Easy", "Wave 1/3", "Wave 3/3", "0.5 score"},
      {SystemLanguage::Arabic, ink::ShapeRightToLeft("القتلى: 1"), ink::ShapeRightToLeft("الصعوبة: سهل"),
       ink::ShapeRightToLeft("الموجة 1/3"), ink::ShapeRightToLeft("الموجة 3/3"), ink::ShapeRightToLeft("0.5 نقاط")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    CreatureWorld fresh;
    // Set before the first frame, because the level writes its lines then. It also goes out of
    // scope before the world above it.
    SheetLanguage language(fresh.world, c.language);
    Level& l = *fresh.level;
    // The loop runs over the addresses of the fields, so that each of the four gets a text object
    // of its own.
    for (ink::Ref<ink::Text>* field : {&l.killsCount, &l.difficaltyLevelText, &l.wavesText, &l.scoreText})
      *field = fresh.world.CreateObject("text")->AddComponent<ink::Text>();
    l.instanceEnemy = &fresh.world.CreateObject("spawner")->AddComponent<FakeSpawner>()->Owner();
    // Five enemies keep the battle going after the single kill below. The number of waves is left
    // at the fake spawner's own value, which the expected lines show to be 3.
    l.instanceEnemy->GetComponent<FakeSpawner>()->total = 5;
    fresh.Frames(1);
    EXPECT_EQ(l.wavesText->text, c.wave) << "the first wave is wave 1";
    l.UpdateWave(2);
    EXPECT_EQ(l.wavesText->text, c.lastWave) << "the last wave's zero-based index is 2";
    Dummy* enemy = fresh.MakeDummy({0, 0, 0}, 0, 10);
    enemy->Owner().SetTag("enemy");
    Kill(enemy);
    // The kill was the first, and on Easy it brings half a point, hence the 1 here and the 0.5 in
    // the score line.
    EXPECT_EQ(l.killsCount->text, c.kills);
    EXPECT_EQ(l.difficaltyLevelText->text, c.difficulty);
    EXPECT_EQ(l.scoreText->text, c.score);
  }
}

}  // namespace
}  // namespace inkfront::test
