// The progression panels inside the real menu: each bottom button opens its panel and the panel's
// own button closes it; a weapon bought in the arsenal is in the soldier's hands; the daily bonus
// is offered on the second start and refused a second time the same day.
#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/weapon_so.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/input/input.h"
#include "engine/input/key.h"
#include "engine/ui/button.h"
#include "meta/daily/daily_bonus_manager.h"
#include "meta/menu_manager.h"
#include "meta/shop/arsenal_displayer.h"
#include "meta/shop/arsenal_product.h"
#include "support/menu_world.h"

namespace inkfront::test {
namespace {

// Drives the real menu with taps and keys and reads the result from panel activity, from the
// profile behind GameplayManager::User() and from the soldier's skeleton. Each test builds its own
// MenuWorld and calls Open before it looks anything up. The panels hang under "Menu UI" and are
// checked while closed, open and closed again. DailyBonusManager::IsFirstShowed is static and
// outlives a world, so the daily bonus test has to set it by hand.
TEST(MenuPanels, EachBottomButtonOpensItsPanelAndThePanelsButtonClosesIt) {
  MenuWorld m;
  m.Open();
  struct Case {
    const char* button;
    const char* panel;
    const char* close;
  };
  const Case cases[] = {{"Arsenal Button", "Arsenal", "Back Button"},
                        {"Upgrades Button", "Upgrades", "Back Button"},
                        {"Chests Button", "Chests", "Back Button"},
                        {"Duel Button", "Duel", "Top Bar/Back Button"},
                        {"Daily Bonus Button", "Daily Bonus/Panel", "Window/Close Button"}};
  ink::GameObject* ui = m.Find("Menu UI");
  ASSERT_NE(ui, nullptr);
  for (const Case& c : cases) {
    ink::GameObject* panel = ui->Find(c.panel);
    ASSERT_NE(panel, nullptr) << c.panel;
    EXPECT_FALSE(panel->ActiveInHierarchy()) << c.panel;
    m.Tap(m.Find(c.button));
    EXPECT_TRUE(panel->ActiveInHierarchy()) << c.button;
    // The close path is searched from the panel, because three of the panels call their button
    // "Back Button" and a search of the whole menu could hit another one.
    m.Tap(panel->Find(c.close));
    EXPECT_FALSE(panel->ActiveInHierarchy()) << c.panel << " closes";
  }
}

TEST(MenuPanels, OnTheKeyboardEnterTakesTheDailyBonusAndEscapeClosesEachPanel) {
  MenuWorld m;
  m.Open();
  // A press is down for one frame and up for the next, so the following press starts from a
  // released key, even when it is Escape again.
  const auto press = [&](ink::Key k) {
    ink::Input::InjectKey(k, true);
    m.world.Tick(MenuWorld::kFrame);
    ink::Input::InjectKey(k, false);
    m.world.Tick(MenuWorld::kFrame);
  };
  ink::GameObject* ui = m.Find("Menu UI");
  ASSERT_NE(ui, nullptr);
  ink::GameObject* daily = ui->Find("Daily Bonus/Panel");
  // Opened directly and not by its button, so that from here on only the keyboard acts.
  daily->SetActive(true);
  m.world.Tick(MenuWorld::kFrame);
  const std::int32_t money = GameplayManager::User().Money;
  press(ink::Key::Down);  // the focus goes to the panel's first control, the take button
  press(ink::Key::Return);
  EXPECT_EQ(GameplayManager::User().Money, money + 300);
  press(ink::Key::Escape);
  EXPECT_FALSE(daily->ActiveSelf());
  for (const char* panel : {"Arsenal", "Upgrades", "Chests", "Duel"}) {
    ink::GameObject* p = ui->Find(panel);
    p->SetActive(true);
    m.world.Tick(MenuWorld::kFrame);
    press(ink::Key::Escape);
    EXPECT_FALSE(p->ActiveSelf()) << panel;
  }
}

TEST(MenuPanels, AWeaponBoughtInTheArsenalIsInTheSoldiersHands) {
  MenuWorld m;
  m.Open();
  GameplayManager::User().Money = 5000;
  m.Tap(m.Find("Arsenal Button"));
  ArsenalDisplayer* shop = ArsenalDisplayer::Instance;
  ASSERT_NE(shop, nullptr);
  ArsenalProduct* card = nullptr;
  for (const auto& c : shop->w)
    if (c->currentWeaposSo->Id == "shotgun_pump") card = c.Get();
  ASSERT_NE(card, nullptr);
  // The purchase changes the profile within the call; the figure is checked only after some frames
  // have run.
  card->TryBuyAndChange();
  EXPECT_EQ(GameplayManager::User().FirstWeaponSO->Id, "shotgun_pump");
  m.Run(0.1f);
  ink::SkeletonAnimation* soldier = MenuManager::Instance->skeletonAnimation.Get();
  ASSERT_NE(soldier, nullptr);
  // The slot depends on the weapon's type. A negative index means the skeleton has no such slot
  // and must not reach AttachmentName.
  const int slot = soldier->GetSkeleton().Data().FindSlot(Constants::GetSlotNameByWeaponType(WeaponType::ShotGun));
  ASSERT_GE(slot, 0);
  EXPECT_EQ(soldier->GetSkeleton().AttachmentName(slot), "shotgun_pump");
  EXPECT_EQ(GameplayManager::User().Money, 5000 - card->Cost);
}

TEST(MenuPanels, TheDailyBonusIsOfferedOnTheSecondStartAndGivenOnceADay) {
  MenuWorld m;
  DailyBonusManager::IsFirstShowed = false;
  m.Open();
  ink::GameObject* panel = m.Find("Daily Bonus")->Find("Panel");
  EXPECT_FALSE(panel->ActiveSelf()) << "the very first offer is skipped";
  DailyBonusManager::IsFirstShowed = false;  // the next run
  ASSERT_TRUE(m.world.LoadSceneNow("Menu"));
  m.world.Tick(MenuWorld::kFrame);
  // Loading the scene again builds new objects, so the panel has to be looked up again.
  panel = m.Find("Daily Bonus")->Find("Panel");
  ASSERT_TRUE(panel->ActiveSelf());
  const std::int32_t money = GameplayManager::User().Money;
  ink::GameObject* take = panel->Find("Window/Take Button");
  m.Tap(take);
  // The second tap must add nothing: the balance grows by 300, not 600.
  m.Tap(take);
  EXPECT_EQ(GameplayManager::User().Money, money + 300);
  EXPECT_FALSE(take->GetComponent<ink::Button>()->interactable);
  // Leaves the static flag as later tests in the same process expect a new run.
  DailyBonusManager::IsFirstShowed = false;
}

}  // namespace
}  // namespace inkfront::test
