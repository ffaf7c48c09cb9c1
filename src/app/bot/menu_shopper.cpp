/*
 * Runs the menu errands: takes the daily bonus, opens chests, buys a dearer main weapon and spends
 * experience on upgrades. Each Step call reads afresh which panels are up, so opening a panel,
 * pressing in it and closing it are spread over successive calls. Expect notes the balances when a
 * tap should change them, and Settle turns the difference into a record on a later call. Swipes
 * are set up by StartDrag and played by Dragging, which the caller runs frame by frame before it
 * asks for another Step. The first failure stays in trouble_ and ends the errands.
 */
#include "app/bot/menu_shopper.h"

#include <algorithm>
#include <cmath>

#include "core/constants.h"
#include "core/item_repository.h"
#include "core/user_so.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "meta/chest/chest_manager.h"
#include "meta/chest/chest_menu.h"
#include "meta/chest/chest_view.h"
#include "meta/daily/daily_bonus_manager.h"
#include "meta/gameplay_manager.h"
#include "meta/shop/arsenal_displayer.h"
#include "meta/shop/arsenal_product.h"
#include "meta/shop/scroll_shop.h"
#include "meta/shop/upgrader.h"

namespace inkfront {
namespace {

constexpr int kDragFrames = 12;    // one swipe of the list
constexpr float kDragMost = 420;   // screen pixels per swipe
constexpr int kChestWatch = 150;   // frames: the shake, the opening and the rewards' flight

ink::GameObject* Shown(ink::GameObject* o) { return o && o->ActiveInHierarchy() ? o : nullptr; }

bool Usable(ink::GameObject* control) {
  auto* b = control ? control->GetComponent<ink::Button>() : nullptr;
  return b && b->IsInteractable() && control->ActiveInHierarchy();
}

// Lays the UI out first, so a list that has just been swiped is measured where it is now.
ink::ScreenRect Bounds(ink::World& world, ink::GameObject* o) {
  ink::UiSystem::Of(world).LayOut();
  auto* rect = o ? o->GetComponent<ink::UiRect>() : nullptr;
  return rect ? rect->Layout().Bounds() : ink::ScreenRect{};
}

// Indexed by the same stat number as UpgradeLevels and the upgrade buttons, so the order has to
// match theirs.
const char* kStatNames[] = {"health", "accuracy", "armour", "reloading"};

}  // namespace

// Leaves pending_ alone, so a purchase tapped just before the scene changed is still settled on
// the next Step. trouble_ stays too.
void MenuShopper::NewVisit() {
  chestDone_ = weaponDone_ = upgradesDone_ = false;
  target_.reset();
  chestWait_ = -1;
}

// Returns false so that callers can write "return Fail(...)". As false also means "nothing to do",
// they tell the two apart by looking at trouble_.
bool MenuShopper::Fail(std::string trouble) {
  trouble_ = std::move(trouble);
  return false;
}

// Called in the frame of the tap, before the press takes effect, so the balances kept here are
// those from before the purchase.
void MenuShopper::Expect(std::string what, std::string item) {
  const UserSO& user = GameplayManager::User();
  pending_ = Pending{{std::move(what), std::move(item), 0, 0}, user.Money, user.Experience};
}

// Amounts are before minus after, so spending is positive and income negative: money going from
// 500 to 380 is recorded as 120, from 500 to 600 as -100.
void MenuShopper::Settle() {
  if (!pending_) return;
  const UserSO& user = GameplayManager::User();
  Purchase p = std::move(pending_->purchase);
  p.money = pending_->moneyBefore - user.Money;
  p.experience = pending_->experienceBefore - user.Experience;
  pending_.reset();
  bought_.push_back(std::move(p));
}

// True means the frame was used and the caller should press nothing else. While a chest is being
// watched, settling is left to Chest, which first adds the rewards to the record. The daily bonus
// has no done flag because its panel is looked for on every call.
bool MenuShopper::Step(ink::World& world, const Tap& tap) {
  if (!trouble_.empty()) return false;
  if (chestWait_ < 0) Settle();
  if (Daily(world, tap)) return true;
  if (!trouble_.empty()) return false;
  if (!chestDone_ && Chest(world, tap)) return true;
  if (!trouble_.empty()) return false;
  if (!weaponDone_ && Weapon(world, tap)) return true;
  if (!trouble_.empty()) return false;
  if (!upgradesDone_ && Upgrades(world, tap)) return true;
  return false;
}

// False means either that the panel is already up or that it could not be reached, hence the
// trouble_ check after each call. Leaving the map counts as this call's tap; the menu button is
// tried again on the next.
bool MenuShopper::Open(ink::World& world, const Tap& tap, ink::GameObject* panel, const char* button) {
  if (Shown(panel)) return false;
  if (tap(world, world.FindByName(button))) return true;
  // Back from a battle the campaign map lies over the menu's buttons: leave it first.
  ink::GameObject* map = GameplayManager::Instance ? Shown(GameplayManager::Instance->company.Get()) : nullptr;
  if (map && tap(world, map->Find("Back Button"))) return true;
  return Fail(std::string("the ") + button + " is out of reach");
}

bool MenuShopper::Close(ink::World& world, const Tap& tap, ink::GameObject* panel, const char* back) {
  if (!Shown(panel)) return false;
  if (!tap(world, panel->Find(back))) return Fail(std::string("the way out of '") + panel->Name() + "' is out of reach");
  return true;
}

// --- daily bonus: whenever its panel is up ------------------------------------------------------

bool MenuShopper::Daily(ink::World& world, const Tap& tap) {
  auto* daily = world.FindObjectOfType<DailyBonusManager>();
  if (!daily || !Shown(daily->dailyPanel.Get())) return false;
  if (daily->take && Usable(&daily->take->Owner())) {
    const int day = daily->takedDays + 1;
    if (!tap(world, &daily->take->Owner())) return Fail("the daily bonus's take button is out of reach");
    Expect("daily bonus", "day " + std::to_string(day));
    return true;
  }
  return Close(world, tap, daily->dailyPanel.Get(), "Window/Close Button");
}

// --- a chest at six keys ---------------------------------------------------------------------------

bool MenuShopper::Chest(ink::World& world, const Tap& tap) {
  auto* menu = world.FindObjectOfType<ChestMenu>(true);
  if (!menu) {
    chestDone_ = true;
    return false;
  }
  ink::GameObject* panel = &menu->Owner();
  // Counts down one per call while the chest plays out. At zero it lists the rewards, settles the
  // record and goes on in the same call, to another chest if the keys allow it.
  if (chestWait_ >= 0) {
    if (--chestWait_ > 0) return true;
    chestWait_ = -1;
    if (pending_)
      if (auto* view = panel->GetComponentInChildren<ChestView>())
        for (const RewardChest& r : view->chest)
          pending_->purchase.item += (pending_->purchase.item.empty() ? "" : ", ") +
                                     std::string(ink::EnumName(*r.CurrentReward)) + " " + r.MetaData;
    Settle();
  }
  if (!ChestManager::CheckNeedsKeysForChest()) {
    if (Close(world, tap, panel, "Back Button")) return true;
    chestDone_ = true;
    return false;
  }
  if (Open(world, tap, panel, "Chests Button")) return true;
  if (!trouble_.empty()) return false;
  if (!tap(world, menu->buttonOpen ? &menu->buttonOpen->Owner() : nullptr)) return Fail("the chest's open button is out of reach");
  Expect("chest", "");
  chestWait_ = kChestWatch;
  return true;
}

// --- the dearest affordable main weapon, if better than the one carried -------------------------

bool MenuShopper::Weapon(ink::World& world, const Tap& tap) {
  const UserSO& user = GameplayManager::User();
  auto* shop = world.FindObjectOfType<ArsenalDisplayer>(true);
  if (!shop) {
    weaponDone_ = true;
    return false;
  }
  ink::GameObject* panel = &shop->Owner();
  // The target is kept between calls, so opening the panel and swiping towards the card work on
  // one choice until the weapon is carried.
  if (target_ && user.FirstWeaponSO == target_) target_.reset();  // bought and carried
  if (!target_) {
    // With nothing carried the bar is 0. With 1000 money and a weapon of 300 carried, prices of
    // 250, 600, 900 and 1200 give 900; on a tie the earlier entry stays.
    const std::int32_t carried = user.FirstWeaponSO ? user.FirstWeaponSO->Cost : 0;
    const ItemRepository* catalogue = ItemRepository::Instance();
    std::shared_ptr<WeaponSO> best;
    for (const auto& w : catalogue ? catalogue->weaponsSo : std::vector<std::shared_ptr<WeaponSO>>{})
      if (w->WeaponType != WeaponType::Pistol && !w->IsBuyed && w->Cost <= user.Money && w->Cost > carried &&
          (!best || w->Cost > best->Cost))
        best = w;
    if (!best) {
      if (Close(world, tap, panel, "Back Button")) return true;
      weaponDone_ = true;
      return false;
    }
    target_ = best;
  }
  if (Open(world, tap, panel, "Arsenal Button")) return true;
  if (!trouble_.empty()) return false;
  // The card's buy button, brought into the list's view.
  ArsenalProduct* card = nullptr;
  for (const auto& c : shop->w)
    if (c && c->currentWeaposSo == target_) card = c.Get();
  if (!card || !card->buttonBuy) return Fail("the arsenal has no card for '" + target_->Id + "'");
  ink::GameObject* buy = &card->buttonBuy->Owner();
  ink::ScrollView* list = shop->scrollShop && shop->scrollShop->scrollView ? shop->scrollShop->scrollView.Get() : nullptr;
  if (list) {
    const ink::ScreenRect view = Bounds(world, &list->Owner());
    const ink::ScreenRect b = Bounds(world, buy);
    const float top = b.y, bottom = b.y + b.h;
    // The button must be wholly in view before it is tapped. With the view's centre at 300 and the
    // button's at 920, dy is -620, cut to -420; later calls swipe again if that was not enough.
    if (top < view.y || bottom > view.y + view.h) {
      // Swipe: the finger moves up to bring lower cards up, down for higher ones.
      const float dy = (view.y + view.h / 2) - (b.y + b.h / 2);
      StartDrag({view.x + view.w / 2, view.y + view.h / 2}, std::clamp(dy, -kDragMost, kDragMost));
      return true;
    }
  }
  if (!tap(world, buy)) return Fail("the buy button of '" + target_->Id + "' is out of reach");
  Expect("weapon", target_->Id);
  return true;
}

// --- upgrades with the experience, lowest stat first ----------------------------------------------

bool MenuShopper::Upgrades(ink::World& world, const Tap& tap) {
  auto* upgrader = world.FindObjectOfType<Upgrader>(true);
  if (!upgrader) {
    upgradesDone_ = true;
    return false;
  }
  ink::GameObject* panel = &upgrader->Owner();
  const UserSO& user = GameplayManager::User();
  // Ties go to the lower index: levels 2, 1, 1, 3 pick stat 1. If that one is too dear or at its
  // maximum the errand ends, without trying the others.
  std::size_t stat = 0;
  for (std::size_t i = 1; i < user.UpgradeLevels.size(); ++i)
    if (user.UpgradeLevels[i] < user.UpgradeLevels[stat]) stat = i;
  const bool affordable = !user.UpgradeLevels.empty() && user.UpgradeLevels[stat] < upgrader->MaxLevel() &&
                          Upgrader::PriceOf(user.UpgradeLevels[stat]) <= user.Experience;
  if (!affordable) {
    if (Close(world, tap, panel, "Back Button")) return true;
    upgradesDone_ = true;
    return false;
  }
  if (Open(world, tap, panel, "Upgrades Button")) return true;
  if (!trouble_.empty()) return false;
  if (stat >= upgrader->buttons.size() || !upgrader->buttons[stat]) return Fail("the upgrade panel has no button for a stat");
  if (!tap(world, &upgrader->buttons[stat]->Owner())) return Fail("an upgrade button is out of reach");
  Expect("upgrade", std::string(stat < std::size(kStatNames) ? kStatNames[stat] : "stat") + " " +
                        std::to_string(user.UpgradeLevels[stat] + 1));
  return true;
}

// --- swiping the shop's list -----------------------------------------------------------------------

void MenuShopper::StartDrag(ink::Vec2 from, float dy) {
  dragAt_ = from;
  dragLeft_ = dy;
  dragFrames_ = kDragFrames;
  dragDown_ = false;
}

// Takes 13 calls: one press, 11 moves and the release. Dividing what is left by the frames left
// plus one keeps the moves equal, so a swipe set to 420 goes 35 at a time and covers 385. The
// release call still returns true, so the caller's pause starts after it.
bool MenuShopper::Dragging(ink::World&) {
  if (dragFrames_ <= 0) return false;
  if (!dragDown_) {
    ink::Input::InjectPointerMove(dragAt_);
    ink::Input::InjectPointerButton(ink::kMouseLeft, true, dragAt_);
    dragDown_ = true;
    return true;
  }
  if (--dragFrames_ > 0) {
    const float step = dragLeft_ / static_cast<float>(dragFrames_ + 1);
    dragLeft_ -= step;
    dragAt_.y += step;
    ink::Input::InjectPointerMove(dragAt_);
    return true;
  }
  ink::Input::InjectPointerButton(ink::kMouseLeft, false, dragAt_);
  return true;
}

// Holds settled records only; a tap still waiting for Settle is absent.
nlohmann::json MenuShopper::PurchasesJson() const {
  nlohmann::json out = nlohmann::json::array();
  for (const Purchase& p : bought_)
    out.push_back({{"what", p.what}, {"item", p.item}, {"money", p.money}, {"experience", p.experience}});
  return out;
}

}  // namespace inkfront
