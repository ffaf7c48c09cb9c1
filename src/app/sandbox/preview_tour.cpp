/*
 * Steps through a list of panels on a timer: Start launches the Tour routine, which calls Show for
 * each index and then waits. Show also opens what the daily bonus and chest panels would otherwise
 * wait for a player to open.
 */
#include "app/sandbox/preview_tour.h"

#include "core/constants.h"
#include "core/user_so.h"
#include "engine/object/game_object.h"
#include "meta/chest/chest_manager.h"
#include "meta/chest/chest_menu.h"
#include "meta/daily/daily_bonus_manager.h"

namespace inkfront {

void PreviewTour::Describe(ink::TypeBuilder<PreviewTour>& t) {
  t.Field("panels", &PreviewTour::panels).Field("seconds", &PreviewTour::seconds);
}

void PreviewTour::Start() { StartRoutine(Tour()); }

void PreviewTour::Show(std::size_t index) {
  // Hides the other panels and shows the chosen one in a single pass; empty references are
  // skipped.
  for (std::size_t i = 0; i < panels.size(); ++i)
    if (panels[i]) panels[i]->SetActive(i == index);
  ink::GameObject* shown = panels[index].Get();
  if (!shown) return;
  if (auto* daily = shown->GetComponentInChildren<DailyBonusManager>(true); daily && daily->dailyPanel)
    daily->dailyPanel->SetActive(true);
  if (auto* chest = shown->GetComponentInChildren<ChestMenu>(true)) {
    const std::int32_t missing = Constants::NUMBER_OF_KEYS_TO_OPEN_THE_CHEST - ChestManager::User().KeyCount;
    // Tops up only the shortfall: at a price of 3 keys with 1 held, 2 are added, and with 3 or
    // more none. It must precede OpenChest.
    if (missing > 0) ChestManager::AddKey(missing);
    chest->OpenChest();
  }
}

ink::Routine PreviewTour::Tour() {
  for (std::size_t i = 0; i < panels.size(); ++i) {
    Show(i);
    co_await ink::WaitForSeconds(seconds);
  }
}

}  // namespace inkfront
