// Chests and keys on the real chest panel: the key display and the open button at 5, 6 and 9
// keys, what an opening leaves, a chest of three rewards giving three views and three grants,
// the draw table and its weapon fallback, and the same seed giving the same chest.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "adverts/rewarded.h"
#include "meta/chest/chest.h"
#include "meta/chest/chest_manager.h"
#include "meta/chest/chest_menu.h"
#include "meta/chest/chest_view.h"
#include "meta/chest/reward_chest_view.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "meta/progression/progression_world.h"

namespace inkfront::test {
namespace {

// Puts the real chest panel into the world with a chosen number of keys and follows an opening
// from the press to the granted rewards. OpenChest pays with keys, the view shakes and then brings
// the rewards out, and the profile receives their amounts. The later tests leave the panel aside
// and work directly on the draw, on Grant and on the key functions. Draws take their numbers from
// the shared generator, so tests that depend on them seed it first.
struct ChestPanel : ProgressionWorld {
  ChestMenu* menu = nullptr;
  ChestView* view = nullptr;
  ink::GameObject* panel = nullptr;
  // The key count is written before the panel is created, so the panel's first display already has
  // to show it. A panel from an earlier call is destroyed and one frame passes before the new one
  // is made, which lets one test go through several counts. The manager is added last, once the
  // menu and the view are known to be there.
  void Open(int keys) {
    User().KeyCount = keys;
    if (panel) {
      world->Destroy(panel);
      world->Tick(1.0f / 60);
    }
    panel = Panel("Prefabs/Menu/Chest/chest");
    ASSERT_TRUE(panel);
    menu = panel->GetComponent<ChestMenu>();
    view = panel->GetComponentInChildren<ChestView>();
    ASSERT_TRUE(menu && view);
    panel->AddComponent<ChestManager>();
  }
};

TEST_F(ChestPanel, KeyCountTextButtonAndBarBeforeAndAfterOpening) {
  struct Case {
    int keys;
    const char* text;
    bool active;
    float fill;
    int left;  // keys after pressing open
    const char* textAfter;
  };
  // The bar shows keys / 6 and stops at 1: five keys fill 5/6, nine fill it completely. Opening
  // takes six keys, so nine leave three and the bar falls to 3 / 6 = 0.5.
  const Case cases[] = {{5, "5/6", false, 5.0f / 6, 5, "5/6"}, {6, "6/6", true, 1, 0, "0/6"}, {9, "9/6", true, 1, 3, "3/6"}};
  for (const Case& c : cases) {
    Open(c.keys);
    EXPECT_EQ(menu->textAmountKeys->text, c.text);
    EXPECT_EQ(menu->buttonOpen->interactable, c.active) << c.keys;
    EXPECT_EQ(menu->buttonOpenChest->sprite, c.active ? menu->activeButton : menu->inactiveButton);
    EXPECT_FLOAT_EQ(menu->progressBarKeys->fillAmount, c.fill);
    menu->OpenChest();  // pressed even when the button is off: fewer than six keys open nothing
    EXPECT_EQ(User().KeyCount, c.left) << c.keys;
    EXPECT_EQ(menu->textAmountKeys->text, c.textAfter);
    EXPECT_FLOAT_EQ(menu->progressBarKeys->fillAmount, c.left / 6.0f);
    EXPECT_EQ(menu->buttonAds->interactable, Rewarded::isRewardReady()) << "the house advert decides";
  }
}

TEST_F(ChestPanel, OpeningShakesThenShowsThreeRewardsFlyingToTheirPointsAndGrantsEachOnce) {
  Open(6);
  // The balances are noted before the opening, because the rewards are added on top of whatever
  // the profile already holds.
  const std::int32_t money = User().Money, exp = User().Experience;
  const std::int32_t grenades = User().GrenadeSO->Amount, meds = User().MedSo->Amount;
  menu->OpenChest();
  EXPECT_TRUE(view->animator->IsInState("shake chest"));
  EXPECT_TRUE(view->mainClose->ActiveSelf());
  Run(0.5f);
  EXPECT_TRUE(view->rewards.empty()) << "nothing comes out while it shakes";
  // Now 1.1 seconds after the press. The shaking has to end between 0.5 and 1.1 seconds, so a
  // change to its length needs new waiting times here.
  Run(0.6f);
  EXPECT_FALSE(view->mainClose->ActiveSelf());
  EXPECT_TRUE(view->mainOpen->ActiveSelf());
  ASSERT_EQ(view->chest.size(), 3u);
  ASSERT_EQ(view->rewards.size(), 3u);
  // The three draws may repeat a type, so the amounts are summed per type. Money rewards of 150
  // and 200 in one chest must raise the balance by 350, and a reward granted twice would break the
  // equality.
  std::int32_t moneyWon = 0, expWon = 0, grenadesWon = 0, medsWon = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    const RewardChest& r = view->chest[i];
    EXPECT_EQ(r.EndPoint.x, view->pointsEnd[i].x);
    EXPECT_EQ(view->rewards[i]->rewardAmountText->text, r.MetaData);
    switch (*r.CurrentReward) {
      case ChestRewardType::Money: moneyWon += r.MetaAmount; break;
      case ChestRewardType::Experience: expWon += r.MetaAmount; break;
      case ChestRewardType::Grenade: grenadesWon += r.MetaAmount; break;
      case ChestRewardType::Health: medsWon += r.MetaAmount; break;
      // A weapon reward carries a catalogue index in MetaAmount, not a quantity, so it adds to
      // none of the sums.
      case ChestRewardType::Weapon: break;
    }
  }
  EXPECT_EQ(User().Money, money + moneyWon);
  EXPECT_EQ(User().Experience, exp + expWon);
  EXPECT_EQ(User().GrenadeSO->Amount, grenades + grenadesWon);
  EXPECT_EQ(User().MedSo->Amount, meds + medsWon);
  Run(3);
  for (std::size_t i = 0; i < 3; ++i) {
    const ink::Vec2 at = view->rewards[i]->Owner().GetComponent<ink::UiRect>()->anchoredPosition;
    EXPECT_FLOAT_EQ(at.x, view->pointsEnd[i].x);
    EXPECT_FLOAT_EQ(at.y, view->pointsEnd[i].y);
    EXPECT_FLOAT_EQ(view->rewards[i]->GetTransform().LocalScale().x, 1) << "grown to full size";
  }
  // A second chest clears the first one's views.
  User().KeyCount = 6;
  menu->OpenChest();
  // Checked shortly after the press, while the second chest is still shaking: the old views must
  // go at the start of an opening, not when the new ones arrive.
  Run(0.1f);
  EXPECT_TRUE(view->rewards.empty());
  Run(1.1f);
  EXPECT_EQ(view->rewards.size(), 3u);
}

TEST_F(ProgressionWorld, RewardsFollowTheDrawTableAndAWeaponPastTheCatalogueBecomesMoney) {
  std::map<ChestRewardType, int> seen;
  int weapons = 0, fallbacks = 0;
  for (std::uint64_t seed = 1; seed <= 4000; ++seed) {
    // A fixed seed for each round makes all 4000 draws the same on every run, so the shares
    // checked below cannot fail by chance.
    ink::Random::Seed(seed);
    // A catalogue of 20 weapons: lucky indexes 20..55 cannot be granted as a weapon.
    const RewardChest r(ChestRewardType::Weapon, {}, 20);
    if (r.CurrentReward == ChestRewardType::Weapon) {
      ++weapons;
      EXPECT_LT(r.MetaAmount, 20);
    } else {
      EXPECT_EQ(*r.CurrentReward, ChestRewardType::Money);
      EXPECT_GE(r.MetaAmount, 150);
      EXPECT_LE(r.MetaAmount, 300);
      ++fallbacks;
    }
    // This draw continues the number sequence of the same seed after the weapon draw above, so a
    // change in how many numbers that one uses also changes this chest.
    const Chest chest(1, {});
    const RewardChest& drawn = chest.CurrentRewards[0];
    ++seen[*drawn.CurrentReward];
    EXPECT_EQ(drawn.MetaData, "+" + std::to_string(drawn.MetaAmount));
    switch (*drawn.CurrentReward) {
      case ChestRewardType::Money: EXPECT_TRUE(drawn.MetaAmount >= 150 && drawn.MetaAmount <= 300); break;
      case ChestRewardType::Experience: EXPECT_TRUE(drawn.MetaAmount >= 300 && drawn.MetaAmount <= 500); break;
      case ChestRewardType::Grenade:
      case ChestRewardType::Health: EXPECT_EQ(drawn.MetaAmount, 1); break;
      case ChestRewardType::Weapon: EXPECT_LT(drawn.MetaAmount, 36); break;
    }
  }
  EXPECT_GT(weapons, 0) << "one lucky draw in 200 lands below 20 now and then";
  // Each seed adds to exactly one of the two counters, so fewer than 100 of the 4000 requests may
  // end as a weapon.
  EXPECT_GT(fallbacks, 3900);
  // Money is the fallback of the weapon draw: about 0.4 of all rewards, the others 0.2 each.
  EXPECT_NEAR(seen[ChestRewardType::Money] / 4000.0, 0.4, 0.03);
  for (auto type : {ChestRewardType::Experience, ChestRewardType::Grenade, ChestRewardType::Health})
    EXPECT_NEAR(seen[type] / 4000.0, 0.2, 0.03);
}

TEST_F(ProgressionWorld, TheSameSeedDrawsTheSameChest) {
  const auto draw = [](std::uint64_t seed) {
    ink::Random::Seed(seed);
    std::vector<std::pair<int, int>> out;
    // The loop refers to a data member of a temporary Chest, which keeps the whole chest alive
    // until the loop ends.
    for (const RewardChest& r : Chest(6, {}).CurrentRewards) out.emplace_back(static_cast<int>(*r.CurrentReward), r.MetaAmount);
    return out;
  };
  EXPECT_EQ(draw(7), draw(7));
  EXPECT_NE(draw(7), draw(8));
}

TEST_F(ProgressionWorld, AWeaponRewardMarksItOwnedAndAnOwnedOneChangesNothingElse) {
  const auto& weapons = catalogue->weaponsSo;
  // A copy of the profile, not a reference, so later changes to the profile do not reach it. Its
  // weapon pointers still name the shared items, so the comparisons below are by identity.
  const UserSO before = User();
  RewardChest reward(ChestRewardType::Money, {}, weapons.size());
  // The type is set by hand, so that the grant does not depend on a draw.
  reward.CurrentReward = ChestRewardType::Weapon;
  for (std::size_t index : {std::size_t{5}, std::size_t{0}}) {  // not owned, then the owned start pistol
    ASSERT_EQ(weapons[index]->IsBuyed, index == 0);
    reward.MetaAmount = static_cast<std::int32_t>(index);
    ChestManager::Grant(reward);
    EXPECT_TRUE(weapons[index]->IsBuyed);
  }
  // Granting the weapon that is already owned pays no money in its place.
  EXPECT_EQ(User().Money, before.Money);
  EXPECT_EQ(User().FirstWeaponSO, before.FirstWeaponSO) << "nothing is equipped";
  EXPECT_EQ(User().SecondWeaponSO, before.SecondWeaponSO);
}

TEST_F(ProgressionWorld, KeysNeverGoBelowZeroAndEveryChangeIsAnnounced) {
  std::vector<std::int32_t> heard;
  ink::Connection c = ChestManager::EventChangedKeyAmount.Subscribe([&](std::int32_t k) { heard.push_back(k); });
  // Written straight into the profile, so nobody is told: the first number heard is the 5 after
  // AddKey.
  User().KeyCount = 4;
  ChestManager::AddKey(1);
  EXPECT_FALSE(ChestManager::CheckNeedsKeysForChest());
  ChestManager::AddKey(1);
  EXPECT_TRUE(ChestManager::CheckNeedsKeysForChest());
  ChestManager::DeleteKeysAfterOpening();
  ChestManager::DeleteKeysAfterOpening();
  c.Disconnect();
  // The steps are 4 + 1 = 5, which is too few for a chest, then 6, which is enough, then 0. The
  // second deletion finds no keys, stays at 0 and is announced all the same.
  EXPECT_EQ(heard, (std::vector<std::int32_t>{5, 6, 0, 0}));
}

}  // namespace
}  // namespace inkfront::test
