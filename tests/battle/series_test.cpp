// Kill series: the rule chain and its windows, combo points into the level, the banners drawn from
// the shipped template, and the one-line text notification.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battle/level_fixture.h"
#include "battle/series/series_manager.h"
#include "battle/series/series_notification.h"
#include "battle/series/text_notification_manager.h"
#include "core/constants.h"
#include "creatures/creature_fixture.h"
#include "engine/object/scene_loader.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/text.h"
#include "localization/localization_service.h"

namespace inkfront::test {
namespace {

using S = TypeNotificationSeries;

// One death as the series manager sees it.
struct Kill {
  // Zero means the same instant as the previous kill: no tick runs between the two, which the
  // explosion cases depend on.
  float after = 0;                      // game seconds since the previous kill
  std::optional<WeaponType> weapon = WeaponType::Rifle;  // none: an explosion
  std::string bone = "body";
  int overkill = 0;                     // damage taken beyond the creature's health
};

// Sends the deaths of dummies through a live SeriesManager and records what it announces. Die
// compares the record before and after one death, so a test can tie a series to the very kill that
// caused it. Level points, counters and banners are then read from the same world.
class KillSeries : public ::testing::Test {
 protected:
  void SetUp() override {
    dataDir_ = std::make_unique<TestDataDir>("inkfront-series-");
    // The service has to exist before a banner is made, because a banner shows the translated name
    // of its series.
    auto* lang = w.world.CreateObject("Localization")->AddComponent<LocalizationService>();
    lang->isSave = false;
    lang->useInspectorLanguage = true;
    ink::GameObject* o = w.world.CreateObject("Series");
    manager = o->AddComponent<SeriesManager>();
    manager->banner.path = "Prefabs/Battle/series notification";
    // The event is reached through the class, so this handler hears whatever any manager announces
    // while it is connected. It keeps the order of the series and the sum of their points.
    series_ = SeriesManager::EventSeries.Subscribe([this](S s, std::int32_t points) {
      shown.push_back(s);
      pointsSeen += points;
    });
    w.Frames(1);
  }
  // The handler captures this fixture, while the event belongs to the class, so the link is cut
  // before the fixture goes away.
  void TearDown() override { series_.Disconnect(); }

  // Seconds of game time in whole frames of 1/100 s, so windows are crossed where the test says.
  void Wait(float seconds) {
    // Adding 0.5 rounds to the nearest tick; plain truncation would lose one whenever the float
    // product lands just under a whole number. Wait(1.6f) runs 160 ticks.
    for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5f); ++i) w.world.Tick(0.01f);
  }

  // Kills one fresh enemy and returns the series it was given, if any.
  std::optional<S> Die(const Kill& k) {
    if (k.after > 0) Wait(k.after);
    Dummy* d = w.MakeDummy({0, 0, 0}, 0, 100);
    d->Owner().SetTag("enemy");
    // Health is driven below zero before Die, so the excess is already there at the moment of
    // death. An overkill of 1001 deals 1101 to a dummy of 100 health and leaves it at -1001.
    if (k.overkill) d->Health.InflictDamage(100 + k.overkill);
    DamagerArgs a;
    a.WeaponType = k.weapon;
    a.BoneName = k.bone;
    // The size is compared, not the last entry, because the same series may come twice in a row.
    const std::size_t before = shown.size();
    d->Die(a);
    return shown.size() > before ? std::optional<S>(shown.back()) : std::nullopt;
  }

  // The kills share one world and one manager, so counters and time windows carry over from each
  // kill to the next.
  std::vector<std::optional<S>> Run(const std::vector<Kill>& kills) {
    std::vector<std::optional<S>> out;
    for (const Kill& k : kills) out.push_back(Die(k));
    return out;
  }

  CreatureWorld w;
  std::unique_ptr<TestDataDir> dataDir_;
  SeriesManager* manager = nullptr;
  std::vector<S> shown;
  // Sum of the points sent with the event, to be held against what the level itself has added up.
  int pointsSeen = 0;
  ink::Connection series_;
};

// Both are empty optionals for different columns: kNone is a death that earned no series, kBlast a
// kill without a weapon.
constexpr auto kNone = std::nullopt;
const std::optional<WeaponType> kBlast = std::nullopt;

// The two lists need the same length: Run gives one result per kill, and the vectors are compared
// whole.
struct ChainCase {
  const char* name;
  std::vector<Kill> kills;
  std::vector<std::optional<S>> expected;
};

// A gap of 2 s puts a kill outside the fast window, which leaves the weapon, head and overkill
// checks to decide. A kill named by another check still counts towards the fast run: the first
// head shot is followed 0.2 s later by a double kill. In the grenade case the ladder is used up by
// the sixth kill, so the seventh reaches the explosion check with two blasts in the same instant.
TEST_F(KillSeries, RuleChainNamesEachDeathAsTheFirstMatchingCheck) {
  const std::vector<ChainCase> cases = {
      {"six fast kills climb the ladder, a seventh starts over",
       {{}, {0.5f}, {0.5f}, {0.5f}, {0.5f}, {0.5f}, {0.5f}},
       {kNone, S::doublekill, S::monsterkill, S::megakill, S::ace, S::rampage, kNone}},
      {"a kill 1.5 s after the previous one is not fast", {{}, {1.6f}}, {kNone, kNone}},
      {"a head shot that is also the second fast kill is a double kill",
       {{2, WeaponType::Rifle, "head"}, {0.2f, WeaponType::Rifle, "head"}},
       {S::headshot, S::doublekill}},
      {"pistol, bullpup and a rifle head shot outside a run",
       {{2, WeaponType::Pistol}, {2, WeaponType::Bullpup}, {2, WeaponType::Rifle, "head"}, {2, WeaponType::Rifle}},
       {S::killer, S::shot1kill, S::headshot, kNone}},
      {"the weapon check comes before the head", {{2, WeaponType::Pistol, "head"}}, {S::killer}},
      {"two explosion kills in one instant: the fast rule speaks first", {{2, kBlast}, {0, kBlast}},
       {kNone, S::doublekill}},
      {"an explosion kill after a rampage in the same instant is a grenade master",
       {{2, kBlast}, {0}, {0}, {0}, {0}, {0}, {0, kBlast}},
       {kNone, S::doublekill, S::monsterkill, S::megakill, S::ace, S::rampage, S::grenademaster}},
      {"an overkill beyond 1000 is wicked sick; 1000 exactly is not",
       {{2, WeaponType::Rifle, "body", 1001}, {2, WeaponType::Rifle, "body", 1000}},
       {S::wickedsick, kNone}},
  };
  // The cases share one manager. Without the reset, a case that opens with no wait would fall into
  // the window left by the last kill of the case before.
  for (const auto& c : cases) {
    // A fresh run for each case: counters and windows start empty.
    manager->counterKill = manager->countGrenadeBoom = manager->countKillEnemy = 0;
    manager->timeSeries = manager->timeSeriesGrenade = 0;
    // The shown list is not emptied between cases; Die looks at its growth, so older entries do no
    // harm.
    EXPECT_EQ(Run(c.kills), c.expected) << c.name;
  }
}

TEST_F(KillSeries, TwentiethCountedKillAtFullHealthAndArmourIsUnstoppable) {
  // The unstoppable rule depends on the player's health and armour, so this test needs one, placed
  // away from the dummies at the origin.
  Player* player = w.MakePlayer({-5, 0, 0});
  // Kills 2 s apart with a rifle to the body match nothing and count towards the twenty; a pistol
  // kill matches the weapon check and does not.
  for (int i = 0; i < 19; ++i) EXPECT_EQ(Die({2}), kNone) << i;
  EXPECT_EQ(Die({2, WeaponType::Pistol}), S::killer);
  EXPECT_EQ(manager->countKillEnemy, 19);
  // Nineteen rifle kills and this one make twenty; the pistol kill in between neither adds to the
  // count nor resets it.
  EXPECT_EQ(Die({2}), S::unstoppable);
  EXPECT_EQ(manager->countKillEnemy, 0);

  // The next twenty with the player scratched give nothing, and the count still starts over.
  player->Health.InflictDamage(1);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Die({2}), kNone) << i;
  EXPECT_EQ(manager->countKillEnemy, 0);
}

TEST_F(KillSeries, CombosAddTheirPointsToTheLevelAndOnlyEnemySideDeathsCount) {
  Run({{}, {0.5f}, {0.5f}});  // double kill 1, monster kill 1
  EXPECT_EQ(w.level->comboPoint, 2);
  // Godlike is worth 3, which takes the level from 2 to 5 without a kill.
  manager->CreateSeriesNotification(S::godlike);  // missions raise it directly
  EXPECT_EQ(w.level->comboPoint, 5);
  EXPECT_EQ(pointsSeen, 5);

  // These dummies skip the Die helper, which would tag them as enemies. No time passes after the
  // third kill, so a death wrongly counted would raise counterKill above 3 at once.
  for (const char* tag : {"player", "ally", "hostage"}) {
    Dummy* d = w.MakeDummy({0, 0, 0}, 0, 100);
    d->Owner().SetTag(tag);
    d->Die({});
  }
  EXPECT_EQ(manager->counterKill, 3) << "the player, an ally and a hostage are not kills";
}

// With the manager enabled, the second and third kills would be a double kill and a monster kill,
// so the silence comes from the flag and not from the choice of kills.
TEST_F(KillSeries, DisabledManagerShowsAndRewardsNothing) {
  manager->disable = true;
  Run({{}, {0.2f}, {0.2f, WeaponType::Pistol, "head"}});
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(w.level->comboPoint, 0);
  EXPECT_FALSE(manager->currentSeriesNotification);
}

TEST_F(KillSeries, BannerShowsTheSeriesFigureWithItsTranslatedNameAndLeavesAfterItsThreeAnimations) {
  manager->CreateSeriesNotification(S::headshot);
  SeriesNotification* banner = manager->currentSeriesNotification.Get();
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->Owner().Parent(), &manager->Owner());
  // One figure per series, indexed by the enum value; the loop below requires that the headshot
  // figure alone is active.
  ASSERT_EQ(banner->skeletonGraphics.size(), 12u);
  for (int i = 0; i < 12; ++i)
    EXPECT_EQ(banner->skeletonGraphics[static_cast<std::size_t>(i)]->Owner().ActiveSelf(), i == ToInt(S::headshot)) << i;
  const ink::SkeletonGraphic& figure = *banner->skeletonGraphics[ToInt(S::headshot)];
  EXPECT_EQ(figure.Owner().GetComponentInChildren<ink::Text>()->text, "Headshot");
  ASSERT_TRUE(figure.GetCurrent(0));
  EXPECT_EQ(figure.GetCurrent(0)->AnimationName(), "headshot-start");

  // Durations are read from the skeleton, so the waits below follow the shipped animations if
  // their lengths change.
  const float start = *figure.AnimationDuration("headshot-start");
  const float idle = *figure.AnimationDuration("headshot-idle");
  const float appear = *figure.AnimationDuration("headshot-appear");
  // The extra 0.05 s places the check just after the switch. The next wait is the bare idle
  // length, so it keeps that margin and lands just inside the exit.
  Wait(start + 0.05f);
  EXPECT_EQ(figure.GetCurrent(0)->AnimationName(), "headshot-idle");
  Wait(idle);
  ASSERT_EQ(figure.GetCurrent(0)->AnimationName(), "headshot-appear");
  // The exit is the appear animation played backwards.
  EXPECT_TRUE(figure.GetCurrent(0)->Reverse());
  Wait(appear + 0.05f);
  EXPECT_FALSE(manager->currentSeriesNotification) << "the banner removed itself";
}

TEST_F(KillSeries, NewBannerCutsTheShownOneToAQuarterOfItsExit) {
  manager->CreateSeriesNotification(S::doublekill);
  // The Ref turns false once its banner is destroyed, which lets the test watch the old banner
  // after the manager has moved on to the new one.
  ink::Ref<SeriesNotification> first = manager->currentSeriesNotification;
  Wait(0.6f);
  manager->CreateSeriesNotification(S::monsterkill);
  ASSERT_TRUE(first);
  EXPECT_NE(manager->currentSeriesNotification.Get(), first.Get());
  const ink::SkeletonGraphic& leaving = *first->skeletonGraphics[ToInt(S::doublekill)];
  ASSERT_TRUE(leaving.GetCurrent(0));
  EXPECT_EQ(leaving.GetCurrent(0)->AnimationName(), "doublekill-appear");
  EXPECT_FLOAT_EQ(leaving.GetCurrent(0)->TimeScale(), SeriesNotification::kClearSpeed);
  // Playing at kClearSpeed divides the length of the exit by that factor. The two waits that
  // follow stop about 0.03 s before its end and about 0.02 s after it.
  const float exit = *leaving.AnimationDuration("doublekill-appear") / SeriesNotification::kClearSpeed;
  Wait(exit - 0.03f);
  EXPECT_TRUE(first) << "still leaving";
  Wait(0.05f);
  EXPECT_FALSE(first);
  EXPECT_TRUE(manager->currentSeriesNotification) << "the new banner stays";
}

// Guards the shipped template against the enum: a series without a figure at its index, or with a
// missing animation, fails here by name.
TEST(SeriesBanners, EveryShippedFigureHasItsThreeAnimations) {
  CreatureWorld w;
  ink::GameObject* o = ink::SceneLoader::Instantiate(w.world, "Prefabs/Battle/series notification");
  auto* banner = o->GetComponent<SeriesNotification>();
  ASSERT_EQ(banner->skeletonGraphics.size(), ink::EnumTraits<S>::values.size());
  // The enum name doubles as the animation prefix: headshot needs headshot-start, headshot-idle
  // and headshot-appear.
  for (const auto& [value, name] : ink::EnumTraits<S>::values) {
    ink::SkeletonGraphic* figure = banner->skeletonGraphics[static_cast<std::size_t>(ToInt(value))].Get();
    ASSERT_NE(figure, nullptr) << name;
    figure->Owner().SetActive(true);  // wakes it: loads its skeleton and starts its first animation
    ASSERT_TRUE(figure->HasSkeleton()) << name;
    for (const char* suffix : {"-start", "-idle", "-appear"})
      EXPECT_TRUE(figure->AnimationDuration(std::string(name) + suffix)) << name << suffix;
    ASSERT_TRUE(figure->GetCurrent(0)) << name;
  }
}

// The manager sits on the parent and the banner on a child, so hiding the banner leaves the
// manager running to time it.
class TextNotification : public ::testing::Test {
 protected:
  void SetUp() override {
    ink::GameObject* o = w.world.CreateObject("Text Notification");
    manager = o->AddComponent<TextNotificationManager>();
    banner = w.world.CreateObject("Banner", o);
    // Hidden from the start, so that an active banner later proves ShowNotification switched it
    // on.
    banner->SetActive(false);
    manager->textNotification = banner;
    manager->text = w.world.CreateObject("Message", banner)->AddComponent<ink::Text>();
  }
  CreatureWorld w;
  TextNotificationManager* manager = nullptr;
  ink::GameObject* banner = nullptr;
};

TEST_F(TextNotification, MessageWhileAnotherShowsIsDroppedAndTheBannerHidesAfterTwoSeconds) {
  EXPECT_EQ(TextNotificationManager::Instance, manager);
  manager->ShowNotification("Defuse the bomb");
  EXPECT_TRUE(banner->ActiveSelf());
  manager->ShowNotification("Second message");
  EXPECT_EQ(manager->text->text, "Defuse the bomb");
  w.Frames(110);  // 1.83 s
  EXPECT_TRUE(banner->ActiveSelf());
  // 122 frames in all, about 2.03 s, just past the two seconds.
  w.Frames(12);
  EXPECT_FALSE(banner->ActiveSelf());
  EXPECT_EQ(manager->text->text, "");
  // The text dropped earlier is accepted now, so it was refused because the banner was busy and
  // not because of its content.
  manager->ShowNotification("Second message");
  EXPECT_EQ(manager->text->text, "Second message");
}

}  // namespace
}  // namespace inkfront::test
