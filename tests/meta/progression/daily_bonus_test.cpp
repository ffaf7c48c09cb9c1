// The daily bonus on the real panel, run by run (each run a fresh menu and, between runs, a new
// program start): the first start, taking a day, 0, 30 and 50 hours later, the whole week and the
// cycle after it, and a store that is damaged or from a clock that was set back.
#include <gtest/gtest.h>

#include <chrono>

#include "core/weapon_so.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "meta/daily/daily_bonus_manager.h"
#include "meta/daily/day_view.h"
#include "meta/daily/local_time.h"
#include "meta/progression/progression_world.h"

namespace inkfront::test {
namespace {

using std::chrono::hours;
using ink::Preferences;
using State = DayView::State;

// Plays the daily bonus through many runs of the game under a clock the test sets by hand.
// StartGame stands for a new program start and MenuLoad for a return to the menu within one run.
// What lasts between runs is the preference store with its start time and two day counters, while
// a static flag belongs to a single run. A test that needs a certain past writes it to the store
// before StartGame, then presses GetDailyBonus and checks the day views, the profile and the
// store.
struct DailyBonus : ProgressionWorld {
  WallTime now = WallTime(std::chrono::seconds(1'800'000'000));  // a fixed day in 2027
  DailyBonusManager* manager = nullptr;
  ink::GameObject* panel = nullptr;

  void SetUp() override {
    ProgressionWorld::SetUp();
    // The clock reads the fixture's time at each call, so moving now is enough to let time pass.
    SetWallClock([this] { return now; });
    DailyBonusManager::IsFirstShowed = false;
  }
  void TearDown() override {
    // The clock refers to this fixture and must be removed before the fixture is gone.
    SetWallClock(nullptr);
    // The flag is static and would otherwise carry over into the next test.
    DailyBonusManager::IsFirstShowed = false;
    ProgressionWorld::TearDown();
  }
  // A program start `later` after the last one: the run's flag is new, the store is read again.
  void StartGame(hours later = hours(0)) {
    // Time moves before the menu loads, because the new panel judges the stored time against the
    // clock as it starts.
    now += later;
    DailyBonusManager::IsFirstShowed = false;
    Preferences::Reload();
    MenuLoad();
  }
  // A menu load within the same run.
  void MenuLoad() {
    // The clock, the run's flag and the store are left as they are, which is the difference from a
    // program start. Nothing is there to destroy on the first call.
    if (panel) world->Destroy(panel);
    panel = Panel("Prefabs/Menu/Daily/daily");
    manager = panel->GetComponent<DailyBonusManager>();
    ASSERT_TRUE(manager);
  }
  bool Shown() const { return manager->dailyPanel->ActiveSelf(); }
  bool CanTake() const { return manager->take->interactable; }
  // The states in the order of the views: index 0 is day 1 and index 6 is day 7.
  std::vector<State> Days() const {
    std::vector<State> out;
    for (const auto& v : manager->dayViews) out.push_back(v->Shown());
    return out;
  }
};

TEST_F(DailyBonus, FirstStartSkipsThePanelThenTheNextRunShowsDayOneAndTakingItOnceGives300) {
  StartGame();
  EXPECT_TRUE(Preferences::HasKey(DailyBonusManager::KEY_START_DATA));
  EXPECT_FALSE(Shown()) << "the very first offer is skipped";
  // The skipped offer is remembered in the store, so the next program start shows the panel.
  EXPECT_EQ(Preferences::GetInt(DailyBonusManager::KEY_FIRST_D), 1);
  // Only the panel is held back: the first day can already be taken.
  EXPECT_TRUE(CanTake());
  StartGame(hours(1));
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Days()[0], State::Selected);
  const std::int32_t money = User().Money;
  manager->GetDailyBonus();
  manager->GetDailyBonus();  // a second press the same day
  // Two presses pay 300 once, because the first one uses up the only day available.
  EXPECT_EQ(User().Money, money + 300);
  EXPECT_EQ(Days()[0], State::Taken);
  EXPECT_FALSE(CanTake());
  EXPECT_EQ(Preferences::GetInt(DailyBonusManager::KEY_TAKED_DAYS), 1);
  // Taking a day stores the present time, so the next wait runs from the moment of taking and not
  // from the first start.
  EXPECT_EQ(ParseIso8601(Preferences::GetString(DailyBonusManager::KEY_START_DATA)), now);
  MenuLoad();  // back from a battle in the same run: the stored progress, nothing new
  EXPECT_EQ(Days()[0], State::Taken);
  EXPECT_FALSE(CanTake());
  StartGame(hours(23));
  EXPECT_FALSE(CanTake()) << "not yet a full day";
  EXPECT_FALSE(Shown());
}

TEST_F(DailyBonus, HoursAfterTheLastTakeDecideTheNextDay) {
  struct Case {
    int hoursLater;
    bool available;
    int selectedDay;  // 0: none
    int taken;
  };
  // Two days were made available and both are taken. After 0 hours nothing new is there and days 1
  // and 2 stay taken; after 30 hours day 3 is selected; after 50 hours the row is broken and the
  // cycle starts again at day 1 with nothing taken.
  const Case cases[] = {{0, false, 0, 2}, {30, true, 3, 2}, {50, true, 1, 0}};
  for (const Case& c : cases) {
    Preferences::SetInt(DailyBonusManager::KEY_CONSECUTIVE_DAYS, 2);
    Preferences::SetInt(DailyBonusManager::KEY_TAKED_DAYS, 2);
    Preferences::SetInt(DailyBonusManager::KEY_FIRST_D, 1);
    // Stored before StartGame moves the clock, so the gap is exactly hoursLater even though now
    // keeps growing from case to case.
    Preferences::SetString(DailyBonusManager::KEY_START_DATA, FormatIso8601(now));
    Preferences::Save();
    StartGame(hours(c.hoursLater));
    EXPECT_EQ(CanTake(), c.available) << c.hoursLater;
    EXPECT_EQ(Shown(), c.available) << c.hoursLater;
    EXPECT_EQ(manager->takedDays, c.taken) << c.hoursLater;
    const auto days = Days();
    for (int d = 1; d <= 7; ++d) {
      // Selected is tested before taken. In the 30 hour case this gives taken for days 1 and 2,
      // selected for day 3 and closed for days 4 to 7.
      const State expected = d == c.selectedDay ? State::Selected : d <= c.taken ? State::Taken : State::Closed;
      EXPECT_EQ(days[d - 1], expected) << c.hoursLater << " h, day " << d;
    }
  }
}

TEST_F(DailyBonus, AWeekGivesEveryDaysRewardDaySevenTheFirstWeaponNotOwnedNamedInTheLanguageThenDayOneADayLater) {
  // The two items are held on to from the start, so each day's difference is read from the same
  // grenade and med item.
  const auto frag = User().GrenadeSO;
  const auto bandage = User().MedSo;
  StartGame();
  // The first listed weapon is taken elsewhere meanwhile: day 7 offers the next one.
  const auto first = Item<WeaponSO>("rifle_assault"), second = Item<WeaponSO>("smg_silent");
  first->IsBuyed = true;
  struct Day {
    std::int32_t money, exp, grenades, meds;
  };
  // One row for each of days 1 to 6, found as rewards[day - 1]. Day 7 has no row because it gives
  // a weapon.
  const Day rewards[] = {{300, 0, 0, 0}, {0, 300, 0, 0}, {0, 0, 1, 0}, {1000, 0, 0, 0}, {0, 0, 0, 2}, {4000, 0, 0, 0}};
  for (int day = 1; day <= 7; ++day) {
    // An hour more than a full day: enough for the next day to open, and too little for the row of
    // days to break.
    if (day > 1) StartGame(hours(25));
    ASSERT_TRUE(CanTake()) << day;
    // Read anew each day, so the differences below hold that day's reward alone.
    const std::int32_t money = User().Money, exp = User().Experience, g = frag->Amount, m = bandage->Amount;
    if (day == 7) {
      EXPECT_EQ(manager->dayViews[6]->rewardText->text, "Silent SMG");
      LocalizationService::Instance()->ChangeLanguage(SystemLanguage::German);
      EXPECT_EQ(manager->dayViews[6]->rewardText->text, "Schallgedämpfte MP") << "the open panel follows the language";
      LocalizationService::Instance()->ChangeLanguage(SystemLanguage::English);
      // Naming the weapon on the panel must not hand it over; it becomes owned only through the
      // press below.
      EXPECT_FALSE(second->IsBuyed);
    }
    manager->GetDailyBonus();
    if (day < 7) {
      const Day& r = rewards[day - 1];
      EXPECT_EQ(User().Money - money, r.money) << day;
      EXPECT_EQ(User().Experience - exp, r.exp) << day;
      EXPECT_EQ(frag->Amount - g, r.grenades) << day;
      EXPECT_EQ(bandage->Amount - m, r.meds) << day;
    }
  }
  EXPECT_TRUE(second->IsBuyed);
  // Taking day 7 closes the cycle, so the counter of taken days returns to 0 instead of staying at
  // 7.
  EXPECT_EQ(Preferences::GetInt(DailyBonusManager::KEY_TAKED_DAYS), 0);
  EXPECT_FALSE(CanTake()) << "the new cycle's day 1 comes after a full day too";
  StartGame(hours(2));
  EXPECT_FALSE(CanTake());
  // With the 2 hours before, this is 26 hours after the last take.
  StartGame(hours(24));
  EXPECT_TRUE(CanTake());
  EXPECT_EQ(Days()[0], State::Selected);
}

TEST_F(DailyBonus, CountersPastDaySevenShowTheLastDay) {
  // The two counters lead to different results. Nine available days are more than the seven views,
  // so the last view is selected, while three taken days make day 4 the next reward.
  Preferences::SetInt(DailyBonusManager::KEY_CONSECUTIVE_DAYS, 9);
  Preferences::SetInt(DailyBonusManager::KEY_TAKED_DAYS, 3);
  Preferences::SetString(DailyBonusManager::KEY_START_DATA, FormatIso8601(now));
  StartGame(hours(1));
  EXPECT_EQ(Days()[6], State::Selected);
  EXPECT_EQ(Days()[3], State::Closed);
  const std::int32_t money = User().Money;
  manager->GetDailyBonus();
  EXPECT_EQ(User().Money - money, 1000) << "the next day of the cycle, day 4";
}

TEST_F(DailyBonus, DamagedOrFutureTimesAndImpossibleCountersRestartTheWaitAndGrantNothingTwice) {
  struct Case {
    const char* what;
    std::string startData;
    int consecutive, taken;
    bool available;  // right after the start
    int takenAfter;
    const char* message;
  };
  // The first row keeps 3 days available and 2 taken, so one day can be taken at once. The other
  // rows leave nothing to take: taken counts of 3, 5 and 4 are kept, and the negative one becomes
  // 0.
  const Case cases[] = {
      {"garbage time", "24/12/2026 08:00", 3, 2, true, 2, "is not a time"},
      {"clock set back", FormatIso8601(now + hours(72)), 3, 3, false, 3, "lies in the future"},
      {"negative counters", FormatIso8601(now - hours(30)), -4, -2, false, 0, "are impossible"},
      {"huge counters", FormatIso8601(now - hours(30)), 2000000000, 5, false, 5, "are impossible"},
      {"more taken than made available", FormatIso8601(now - hours(3)), 1, 4, false, 4, "are impossible"},
  };
  for (const Case& c : cases) {
    Preferences::SetString(DailyBonusManager::KEY_START_DATA, c.startData);
    Preferences::SetInt(DailyBonusManager::KEY_CONSECUTIVE_DAYS, c.consecutive);
    Preferences::SetInt(DailyBonusManager::KEY_TAKED_DAYS, c.taken);
    Preferences::SetInt(DailyBonusManager::KEY_FIRST_D, 1);
    Preferences::Save();
    // Emptied just before the start, so a warning found below comes from this case and not from an
    // earlier one.
    ink::Log::Clear();
    StartGame();
    EXPECT_TRUE(ink::Log::Contains(Preferences::FilePath().string(), ink::LogLevel::Warning)) << c.what;
    EXPECT_TRUE(ink::Log::Contains(c.message, ink::LogLevel::Warning)) << c.what;
    EXPECT_EQ(CanTake(), c.available) << c.what;
    EXPECT_EQ(manager->takedDays, c.takenAfter) << c.what;
    // The old time is replaced, so hours already passed do not count. The rows stored 30 hours
    // back would otherwise have a new day ready at once.
    EXPECT_EQ(ParseIso8601(Preferences::GetString(DailyBonusManager::KEY_START_DATA)), now) << c.what << ": waits from now";
    // What was already there is taken; a day later exactly one more day is there to take.
    if (CanTake()) manager->GetDailyBonus();
    // The wait was restarted at the previous start, so 25 hours are enough even where the stored
    // time lay 72 hours ahead.
    StartGame(hours(25));
    EXPECT_TRUE(CanTake()) << c.what;
    manager->GetDailyBonus();
    EXPECT_FALSE(CanTake()) << c.what;
  }
}

TEST(LocalTime, Iso8601ReadsBackAndRejectsOtherForms) {
  const WallTime t = WallTime(std::chrono::seconds(1'766'570'000));
  EXPECT_EQ(ParseIso8601(FormatIso8601(t)), t);
  EXPECT_EQ(ParseIso8601("2026-12-24T09:15:00+01:00"), ParseIso8601("2026-12-24T08:15:00Z"));
  // The offset is taken away to reach UTC: 09:15 at +01:00 and 03:15 at -05:00 are both 08:15.
  EXPECT_EQ(ParseIso8601("2026-12-24T03:15:00-05:00"), ParseIso8601("2026-12-24T08:15:00Z"));
  // Each text breaks one rule or more: another date order, a space in place of the T, a day or
  // hour that does not exist, no offset, text after the end, or an offset hour of one digit.
  for (const char* bad : {"", "garbage", "24.12.2026 08:15:00", "2026-12-24 08:15:00", "2026-02-30T08:00:00Z",
                          "2026-12-24T24:00:00Z", "2026-12-24T08:15:00", "2026-12-24T08:15:00+01:00 trailing",
                          "2026-12-24T08:15:00+1:00"})
    EXPECT_FALSE(ParseIso8601(bad)) << bad;
}

}  // namespace
}  // namespace inkfront::test
