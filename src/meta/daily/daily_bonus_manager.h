#pragma once
// DailyBonusManager: the seven-day login bonus of the menu. A day becomes available once a full
// day (24 hours) has passed since the last bonus was taken; two full days without one start the
// cycle again at day 1; day 7 gives a weapon of its list, then the cycle starts over. The state
// lives in the preference store ("StartData", "consecutiveDays", "takedDays", "firstD").
//
// The time is stored as ISO 8601 with the device's offset. A stored time that cannot be read, or
// one in the future (the clock was set back), restarts the wait from now and grants nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/registry.h"
#include "meta/daily/local_time.h"
#include "meta/item_list.h"

namespace ink {
class Button;
}

namespace inkfront {

class DayView;
class WeaponSO;

class DailyBonusManager : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<DailyBonusManager>& t);  // fields in the .cpp: they need the full types

  static constexpr std::string_view KEY_START_DATA = "StartData";
  static constexpr std::string_view KEY_CONSECUTIVE_DAYS = "consecutiveDays";
  static constexpr std::string_view KEY_TAKED_DAYS = "takedDays";
  static constexpr std::string_view KEY_FIRST_D = "firstD";
  static constexpr int kDays = 7;
  // Day 7 when every weapon of the list is owned: the money of day 6, with its picture.
  static constexpr std::string_view kMoneyPicture = "Sprites/ui/hud_coin";

  // Rewards of days 1 to 6 (day 7 is the weapon).
  static constexpr int kDay1Money = 300, kDay2Experience = 300, kDay3Grenades = 1, kDay4Money = 1000, kDay5Meds = 2,
                       kDay6Money = 4000;

  ink::Ref<ink::GameObject> dailyPanel;
  std::vector<ink::Ref<DayView>> dayViews;  // day 1 first
  ink::Ref<ink::Button> take;
  ItemList<WeaponSO> weaponSoDaily;          // candidates for day 7, in order
  std::shared_ptr<WeaponSO> reward;          // the day-7 weapon: the first of the list not owned

  int consecutiveDays = 1;  // the day that is (or was last) made available
  int takedDays = 0;        // days taken in this cycle
  // The last start time written.
  static WallTime startData;
  // The panel has been offered in this run.
  static bool IsFirstShowed;

  bool IsTodayBonusIsNotTaken() const { return consecutiveDays != takedDays; }

  // The take button's action: the next day's reward, once.
  void GetDailyBonus();
  // The menu's daily bonus button: the panel, whether or not a day is there to take.
  void ShowPanel();

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void ReadCounters();
  void CountDays();
  void SetStartTime();
  void BuildView();
  void ShowLastDayReward();
  void OfferPanel();
  void GiveReward(int day);
  void RefreshTakeButton();
  ink::Connection takeClick_;
};

}  // namespace inkfront
