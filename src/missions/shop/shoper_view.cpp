/*
 * Connects the shop's events to its buttons, window and balance displays. Triggers reach
 * OnEventTrigger, which records the player in ShopScenario and switches that stand's button;
 * balance changes reach OnUpdateBp. OpenShop and CloseShop are a pair: what the first hides, holds
 * or blocks, the second restores, and Update calls CloseShop itself once the battle has ended.
 */
#include "missions/shop/shoper_view.h"

#include "battle/level.h"
#include "battle/level_text.h"
#include "creatures/player.h"
#include "engine/object/game_object.h"
#include "engine/time/clock.h"
#include "engine/ui/text.h"
#include "meta/gameplay_manager.h"
#include "missions/mission_log.h"
#include "missions/mission_text.h"
#include "missions/shop/shop_scenario.h"
#include "missions/shop/shoper_trigger.h"

namespace inkfront {

namespace {
void SetActive(const ink::Ref<ink::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}
// Null when there is no shop or no player has been recorded yet, so callers check the result.
Player* Shopper() { return ShopScenario::Instance ? ShopScenario::Instance->player.Get() : nullptr; }
}  // namespace

ShoperView* ShoperView::Instance = nullptr;

void ShoperView::Describe(ink::TypeBuilder<ShoperView>& t) {
  t.Field("buttonBuyHealth", &ShoperView::buttonBuyHealth)
      .Field("buttonBuyAmmo", &ShoperView::buttonBuyAmmo)
      .Field("buttonOpenShop", &ShoperView::buttonOpenShop)
      .Field("shopWindow", &ShoperView::shopWindow)
      .Field("textBP", &ShoperView::textBP)
      .Method("OpenShop", &ShoperView::OpenShop)
      .Method("CloseShop", &ShoperView::CloseShop);
}

ShoperView::ShoperView() { Instance = this; }

ShoperView::~ShoperView() {
  // Another view may have taken Instance since; only the current holder clears it.
  if (Instance == this) Instance = nullptr;
}

void ShoperView::OnEnable() {
  Listen(ShopScenario::EventUpdatedBp, [this](std::int32_t bp) { OnUpdateBp(bp); });
  Listen(ShoperTrigger::eventOnTriggered, [this](ShoperType type, Player* player, bool state) { OnEventTrigger(type, player, state); });
  std::vector<ink::Text*> fonts;
  for (const auto& text : textBP)
    if (text) fonts.push_back(text.Get());
  cashBp = LevelLabel(kBalanceKey, fonts);
  // Has to follow the lookup of cashBp, because OnUpdateBp puts that label in front of the number.
  OnUpdateBp(0);
}

void ShoperView::OnUpdateBp(std::int32_t bp) {
  // The label may end without a space ("BP:"), as the sheet's cells are trimmed.
  const std::string line = cashBp + (cashBp.empty() || cashBp.back() == ' ' ? "" : " ") + std::to_string(bp);
  for (const auto& text : textBP) ShowLine(text.Get(), line);
}

void ShoperView::OnEventTrigger(ShoperType type, Player* player, bool state) {
  // Recorded on leaving as well as on entering, so Shopper still finds the player afterwards.
  if (ShopScenario::Instance) ShopScenario::Instance->player = player;
  switch (type) {
    case ShoperType::Health:
      SetActive(buttonBuyHealth, state);
      break;
    case ShoperType::Ammo:
      SetActive(buttonBuyAmmo, state);
      break;
    case ShoperType::Weapon:
      SetActive(buttonOpenShop, state);
      break;
  }
}

void ShoperView::Update() {
  if (ShopOpen() && Level::Instance && Level::Instance->BattleEnded()) CloseShop();
}

bool ShoperView::ShopOpen() const { return shopWindow && shopWindow->ActiveSelf(); }

void ShoperView::OpenShop() {
  // Only Easy stops the battle. The level does the holding when there is one; without it the
  // global time scale is set instead.
  if (GameplayManager::CurrentDifficultyType() == DifficultyType::Easy) {
    if (Level::Instance) {
      Level::Instance->HoldTime(true);
    } else {
      ink::Time::SetTimeScale(0);
    }
  }
  SetActive(buttonOpenShop, false);
  SetActive(shopWindow, true);
  if (Player* player = Shopper()) player->SetMovable(false);
  MissionLog::Step("shop opened", "");
}

// The difficulty is asked again here, so it must be the same as when the window opened for the
// hold to be released.
void ShoperView::CloseShop() {
  // Back to the battle's own pace, the one its pause also returns to.
  if (GameplayManager::CurrentDifficultyType() == DifficultyType::Easy) {
    if (Level::Instance) {
      Level::Instance->HoldTime(false);
    } else {
      ink::Time::SetTimeScale(1);
    }
  }
  SetActive(buttonOpenShop, true);
  SetActive(shopWindow, false);
  if (Player* player = Shopper()) player->SetMovable(true);
  MissionLog::Step("shop closed", "");
}

}  // namespace inkfront
