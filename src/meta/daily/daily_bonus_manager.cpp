/*
 * Runs the bonus from two counters: consecutiveDays, the day made available, and takedDays, the
 * days already taken; a bonus is there to take while they differ. Start reads and repairs the
 * counters, counts the time passed, paints the views and offers the panel, in that order, since
 * each step uses what the earlier ones settled. GetDailyBonus then moves takedDays on, pays out
 * and restarts the wait. Changes go to the preference store as they happen, so the next run
 * resumes from them.
 */
#include "meta/daily/daily_bonus_manager.h"

#include <algorithm>
#include <chrono>

#include "core/weapon_so.h"
#include "engine/base/log.h"
#include "engine/object/game_object.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "localization/item_name.h"
#include "localization/localization_service.h"
#include "meta/daily/day_view.h"
#include "meta/gameplay_manager.h"

namespace inkfront {

void DailyBonusManager::Describe(ink::TypeBuilder<DailyBonusManager>& t) {
  t.Field("dailyPanel", &DailyBonusManager::dailyPanel)
      .Field("dayViews", &DailyBonusManager::dayViews)
      .Field("take", &DailyBonusManager::take)
      .Field("weaponSoDaily", &DailyBonusManager::weaponSoDaily)
      .Method("GetDailyBonus", &DailyBonusManager::GetDailyBonus)
      .Method("ShowPanel", &DailyBonusManager::ShowPanel);
}

namespace {
// Counters beyond this are damage, not a player starting the game many times in a day.
constexpr int kMostConsecutiveDays = 1000;

std::string StoreName() { return ink::Preferences::FilePath().string(); }
}  // namespace

WallTime DailyBonusManager::startData{};
bool DailyBonusManager::IsFirstShowed = false;

void DailyBonusManager::OnEnable() {
  if (take) takeClick_ = take->onClick.Subscribe([this] { GetDailyBonus(); });
  // Day 7 may show a translated weapon name, so its text is made again when the language changes.
  Listen(LocalizationService::EventChangeLanguage(), [this] { ShowLastDayReward(); });
}

void DailyBonusManager::OnDisable() { takeClick_.Disconnect(); }

void DailyBonusManager::Start() {
  ReadCounters();
  // Once a bonus has been offered in this run, coming back to the menu counts no further day;
  // until then each Start checks the time again.
  if (!IsFirstShowed) CountDays();
  BuildView();
  OfferPanel();
}

void DailyBonusManager::ReadCounters() {
  using ink::Preferences;
  // The defaults describe a new player: day 1 available and nothing taken, so a bonus is there
  // without any wait.
  consecutiveDays = Preferences::GetInt(KEY_CONSECUTIVE_DAYS, 1);
  takedDays = Preferences::GetInt(KEY_TAKED_DAYS, 0);
  // takedDays stays below 7 because taking day 7 sets it back to 0, and it may not pass the day
  // made available.
  const bool sound = takedDays >= 0 && takedDays < kDays && consecutiveDays >= takedDays &&
                     consecutiveDays <= kMostConsecutiveDays;
  if (sound) return;
  // Nothing may be granted twice: keep the days taken (within the cycle), make none available now
  // and let the next one come after a full day.
  ink::Log::Warning(StoreName() + ": daily bonus counters \"" + std::string(KEY_CONSECUTIVE_DAYS) + "\" = " +
                    std::to_string(consecutiveDays) + ", \"" + std::string(KEY_TAKED_DAYS) + "\" = " +
                    std::to_string(takedDays) + " are impossible; the next day comes a day from now");
  // A stored consecutiveDays of 2 with takedDays 5 becomes 5 and 5; a takedDays of 9 becomes 6 and
  // 6. Equal counters mean nothing to take.
  takedDays = std::clamp(takedDays, 0, kDays - 1);
  consecutiveDays = takedDays;
  Preferences::SetInt(KEY_TAKED_DAYS, takedDays);
  Preferences::SetInt(KEY_CONSECUTIVE_DAYS, consecutiveDays);
  SetStartTime();
}

void DailyBonusManager::CountDays() {
  using ink::Preferences;
  // Without a start time the wait begins now, and the counters stay as ReadCounters left them.
  if (!Preferences::HasKey(KEY_START_DATA)) {
    SetStartTime();
    return;
  }
  const std::string stored = Preferences::GetString(KEY_START_DATA);
  const std::optional<WallTime> start = ParseIso8601(stored);
  const WallTime now = WallClockNow();
  if (!start) {
    ink::Log::Warning(StoreName() + ": \"" + std::string(KEY_START_DATA) + "\" = \"" + stored +
                      "\" is not a time; the daily bonus waits a day from now");
    SetStartTime();
    return;
  }
  if (*start > now) {
    ink::Log::Warning(StoreName() + ": \"" + std::string(KEY_START_DATA) + "\" = \"" + stored +
                      "\" lies in the future (the clock was set back); the daily bonus waits a day from now");
    SetStartTime();
    return;
  }
  // Rounded down twice, to hours and then to days: 23 h 59 min gives 0, 47 h 59 min gives 1, 48 h
  // gives 2.
  const auto days = std::chrono::duration_cast<std::chrono::hours>(now - *start).count() / 24;
  if (days >= 1) consecutiveDays += 1;
  // Overrides the increment above: day 1 is available at once, and the start time is renewed so
  // that the next start does not count the same gap again.
  if (days >= 2) {
    consecutiveDays = 1;
    takedDays = 0;
    Preferences::SetInt(KEY_TAKED_DAYS, 0);
    SetStartTime();
  }
  Preferences::SetInt(KEY_CONSECUTIVE_DAYS, consecutiveDays);
}

void DailyBonusManager::SetStartTime() {
  startData = WallClockNow();
  ink::Preferences::SetString(KEY_START_DATA, FormatIso8601(startData));
}

void DailyBonusManager::ShowLastDayReward() {
  DayView* lastDay = dayViews.size() >= static_cast<std::size_t>(kDays) ? dayViews[kDays - 1].Get() : nullptr;
  if (!lastDay) return;
  const bool weapon = reward && !reward->IsBuyed;
  lastDay->ChangeRewardText(weapon ? ItemName(reward->Id) : "+" + std::to_string(kDay6Money));
  lastDay->ChangeRewardPicture(weapon ? reward->SpriteMain : std::string(kMoneyPicture));
}

void DailyBonusManager::BuildView() {
  for (const auto& weapon : weaponSoDaily.items) {
    if (!weapon->IsBuyed) {
      reward = weapon;
      break;
    }
  }
  ShowLastDayReward();
  for (auto& view : dayViews)
    if (view) view->CloseDay();
  // Counters that ran past day 7 (many starts between 24 and 48 hours) show the last day.
  if (IsTodayBonusIsNotTaken() && consecutiveDays >= 1) {
    // Days count from 1 and views from 0: consecutiveDays 3 selects dayViews[2], and anything
    // above 7 selects dayViews[6].
    const std::size_t day = static_cast<std::size_t>(std::min(consecutiveDays, kDays));
    if (day <= dayViews.size() && dayViews[day - 1]) dayViews[day - 1]->SelectDay();
  }
  for (int i = 0; i < takedDays && i < static_cast<int>(dayViews.size()); ++i)
    if (dayViews[i]) dayViews[i]->OpenDay();
  RefreshTakeButton();
}

void DailyBonusManager::RefreshTakeButton() {
  if (take) take->interactable = IsTodayBonusIsNotTaken();
}

void DailyBonusManager::OfferPanel() {
  if (!IsTodayBonusIsNotTaken() || IsFirstShowed) return;
  if (ink::Preferences::HasKey(KEY_FIRST_D)) {
    if (dailyPanel) dailyPanel->SetActive(true);
  } else {
    ink::Preferences::SetInt(KEY_FIRST_D, 1);  // the very first offer is skipped
  }
  // Set even when the very first offer is skipped, so the panel does not open by itself before the
  // next run. With nothing to take the method has already returned, and a later Start can still
  // offer.
  IsFirstShowed = true;
}

void DailyBonusManager::ShowPanel() {
  if (dailyPanel) dailyPanel->SetActive(true);
}

void DailyBonusManager::GetDailyBonus() {
  if (!IsTodayBonusIsNotTaken()) return;
  // The next 24 hours run from the moment of taking, not from when the day became available.
  SetStartTime();
  // Before the increment takedDays is the index of the view being taken; after it, the day's
  // number, which GiveReward expects.
  if (takedDays < static_cast<int>(dayViews.size()) && dayViews[takedDays]) dayViews[takedDays]->OpenDay();
  takedDays += 1;
  GiveReward(takedDays);
  if (takedDays >= kDays) {
    // A new cycle; its day 1 comes after a full day, like every other day.
    consecutiveDays = 0;
    takedDays = 0;
    ink::Preferences::SetInt(KEY_CONSECUTIVE_DAYS, consecutiveDays);
    ink::Preferences::SetInt(KEY_TAKED_DAYS, takedDays);
  } else {
    ink::Preferences::SetInt(KEY_TAKED_DAYS, takedDays);
  }
  RefreshTakeButton();
}

void DailyBonusManager::GiveReward(int day) {
  switch (day) {
    case 1: GameplayManager::AddMoney(kDay1Money); break;
    case 2: GameplayManager::AddExperience(kDay2Experience); break;
    case 3: GameplayManager::AddGrenade(kDay3Grenades); break;
    case 4: GameplayManager::AddMoney(kDay4Money); break;
    case 5: GameplayManager::AddMed(kDay5Meds); break;
    case 6: GameplayManager::AddMoney(kDay6Money); break;
    // Day 7. Marking the weapon as owned makes the next BuildView pass over it and pick a later
    // one of the list.
    default:
      // Every weapon of the list owned: the day's worth in money instead of nothing.
      if (reward && !reward->IsBuyed) reward->IsBuyed = true;
      else GameplayManager::AddMoney(kDay6Money);
      break;
  }
}

}  // namespace inkfront
