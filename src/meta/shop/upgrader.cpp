/*
 * Sells stat levels for experience and writes them straight into the current user's record, which
 * is the only place the levels are kept. Start draws the bars, names and prices from that record,
 * and a click on button i runs Upgrade(i), which checks the cap, takes the experience, raises the
 * level and redraws. The widget lists run parallel by upgrade index and may be shorter than the
 * levels or hold empty entries.
 */
#include "meta/shop/upgrader.h"

#include <algorithm>

#include "core/user_so.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/gameplay_manager.h"

namespace inkfront {

void Upgrader::Describe(ink::TypeBuilder<Upgrader>& t) {
  t.Field("romainNumbers", &Upgrader::romainNumbers)
      .Field("texts", &Upgrader::texts)
      .Field("textsPercent", &Upgrader::textsPercent)
      .Field("prices", &Upgrader::prices)
      .Field("images", &Upgrader::images)
      .Field("buttons", &Upgrader::buttons);
}

namespace {
// An index past the profile's levels and a negative stored level both read as 0, so the callers
// can use the result as an index.
std::int32_t LevelOf(std::size_t upgrade) {
  const auto& levels = GameplayManager::User().UpgradeLevels;
  return upgrade < levels.size() ? std::max(levels[upgrade], 0) : 0;
}
template <class T>
T* At(const std::vector<ink::Ref<T>>& list, std::size_t i) {
  return i < list.size() ? list[i].Get() : nullptr;
}
}  // namespace

void Upgrader::OnEnable() {
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i]) Listen(buttons[i]->onClick, [this, i] { Upgrade(static_cast<int>(i)); });
  GameplayManager::UpdateTextExp();  // the balance on the panel, as it opens
}

void Upgrader::Start() {
  for (std::size_t i = 0; i < GameplayManager::User().UpgradeLevels.size(); ++i) ShowLevel(i);
  RefreshTexts();
}

void Upgrader::ShowLevel(std::size_t upgrade) {
  const std::int32_t level = LevelOf(upgrade);
  if (ink::Image* bar = At(images, upgrade)) bar->fillAmount = std::clamp(level / 100.0f, 0.0f, 1.0f);
  if (ink::Text* percent = At(textsPercent, upgrade)) percent->text = std::to_string(level) + "/100";
}

void Upgrader::RefreshTexts() {
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::int32_t level = LevelOf(i);
    // A level beyond the names shows the last one: with 5 names, level 7 shows element 4.
    if (texts[i] && !romainNumbers.empty())
      texts[i]->text = romainNumbers[std::min<std::size_t>(static_cast<std::size_t>(level), romainNumbers.size() - 1)];
    // At the top there is nothing left to buy: no price, and the button rests.
    if (ink::Text* p = At(prices, i)) p->text = level >= MaxLevel() ? std::string("-") : std::to_string(PriceOf(level));
    if (ink::Button* b = At(buttons, i)) b->interactable = level < MaxLevel();
  }
}

void Upgrader::Upgrade(int booster) {
  auto& levels = GameplayManager::User().UpgradeLevels;
  if (booster < 0 || static_cast<std::size_t>(booster) >= levels.size()) return;
  // A reference into the profile, so the increment below changes the stored level itself.
  std::int32_t& level = levels[static_cast<std::size_t>(booster)];
  price = PriceOf(level);
  // The cap is tested before any experience is taken, so a click at the top costs nothing. Below
  // it, level 2 costs 2 × 100 + 300 = 500, and the bar then shows 0.03 and "3/100".
  if (level >= MaxLevel()) return;
  if (!GameplayManager::TryTakeExperience(price)) return;
  level += 1;
  ShowLevel(static_cast<std::size_t>(booster));
  RefreshTexts();
}

}  // namespace inkfront
