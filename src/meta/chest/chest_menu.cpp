/*
 * Shows the key count and trades keys for an opening. OpenChest takes the keys and then raises
 * EventOpenChest; it leaves the display alone, because the new count comes back through
 * EventChangedKeyAmount to ShowKeys. The advert button's picture is refreshed in LateUpdate
 * instead, from that button's own state.
 */
#include "meta/chest/chest_menu.h"

#include <algorithm>

#include "core/constants.h"
#include "core/user_so.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/chest/chest_manager.h"

namespace inkfront {

void ChestMenu::Describe(ink::TypeBuilder<ChestMenu>& t) {
  t.Field("textAmountKeys", &ChestMenu::textAmountKeys)
      .Field("progressBarKeys", &ChestMenu::progressBarKeys)
      .Field("buttonOpenChest", &ChestMenu::buttonOpenChest)
      .Field("activeButton", &ChestMenu::activeButton)
      .Field("inactiveButton", &ChestMenu::inactiveButton)
      .Field("buttonOpen", &ChestMenu::buttonOpen)
      .Field("buttonAds", &ChestMenu::buttonAds)
      .Method("OpenChest", &ChestMenu::OpenChest)
      .Method("GetKeyBehindAds", &ChestMenu::GetKeyBehindAds);
}

ink::Event<> ChestMenu::EventOpenChest;

void ChestMenu::OnEnable() {
  Listen(ChestManager::EventChangedKeyAmount, [this](std::int32_t count) { ShowKeys(count); });
  if (buttonOpen) Listen(buttonOpen->onClick, [this] { OpenChest(); });
  // The event tells only of later changes, so the present count is drawn here.
  ShowKeys(ChestManager::User().KeyCount);
}

void ChestMenu::LateUpdate() {
  // The advert button's own reward button turns it on and off with the advert's readiness; its
  // picture follows, as the open button's does.
  if (!buttonAds) return;
  if (auto* picture = buttonAds->Owner().GetComponent<ink::Image>())
    picture->sprite = buttonAds->interactable ? activeButton : inactiveButton;
}

void ChestMenu::ShowKeys(int count) {
  constexpr int keys = Constants::NUMBER_OF_KEYS_TO_OPEN_THE_CHEST;
  if (textAmountKeys) textAmountKeys->text = std::to_string(count) + "/" + std::to_string(keys);
  const bool ready = count > keys - 1;
  if (buttonOpen) buttonOpen->interactable = ready;
  if (buttonOpenChest) buttonOpenChest->sprite = ready ? activeButton : inactiveButton;
  // Without the cast this would be a whole-number division, giving 0 for 4 of 6 keys instead of
  // about 0.67. With 9 keys the text reads 9/6 and the bar stops at 1.
  if (progressBarKeys) progressBarKeys->fillAmount = std::clamp(static_cast<float>(count) / keys, 0.0f, 1.0f);
}

void ChestMenu::OpenChest() {
  // Checked before taking, because AddKey stops at zero: with 4 keys it would take those 4 and the
  // chest would still open.
  if (!ChestManager::CheckNeedsKeysForChest()) return;
  ChestManager::DeleteKeysAfterOpening();
  EventOpenChest();
}

void ChestMenu::GetKeyBehindAds() { ChestManager::AddKey(1); }

}  // namespace inkfront
