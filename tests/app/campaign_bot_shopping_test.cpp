// The campaign bot's errands in the real menu, with a profile that can afford them: it takes the
// offered daily bonus, opens a chest at six keys, buys the dearest weapon it can pay for (swiping
// the arsenal's list to reach its card) and spends its experience on upgrades, every one through
// the controls on screen, and what it lists is what the profile shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "app/bot/campaign_bot.h"
#include "core/item_repository.h"
#include "meta/daily/daily_bonus_manager.h"
#include "meta/shop/upgrader.h"
#include "support/menu_world.h"

namespace inkfront::test {
namespace {

TEST(CampaignBotShopping, TheBotCollectsOpensBuysAndUpgradesBeforeItsBattleAndListsIt) {
  MenuWorld m;
  ink::Preferences::SetInt(DailyBonusManager::KEY_FIRST_D, 1);  // not the very first start
  DailyBonusManager::IsFirstShowed = false;
  m.Open();
  UserSO& user = GameplayManager::User();
  user.Money = 3000;
  user.Experience = 1000;
  user.KeyCount = 6;
  const std::int32_t money = user.Money, exp = user.Experience;
  CampaignBot bot({DifficultyType::Easy, 1});
  for (int frame = 0; frame < 60 * 90 && GameplayManager::Instance && !bot.Finished(); ++frame) {
    bot.Step(m.world);
    m.world.Tick(MenuWorld::kFrame);
  }
  bot.ReleaseAll();
  ASSERT_TRUE(bot.Shopper().Trouble().empty()) << bot.Shopper().Trouble();
  EXPECT_EQ(GameplayManager::Instance, nullptr) << "after its errands it went on to the battle";

  std::map<std::string, int> count;
  int spentMoney = 0, spentExp = 0;
  std::string weapon;
  for (const auto& p : bot.Shopper().Purchases()) {
    ++count[p.what];
    spentMoney += p.money;
    spentExp += p.experience;
    if (p.what == "weapon") weapon = p.item;
  }
  EXPECT_EQ(count["daily bonus"], 1);
  EXPECT_EQ(count["chest"], 1);
  EXPECT_EQ(count["weapon"], 1);
  EXPECT_GE(count["upgrade"], 2);
  EXPECT_EQ(user.KeyCount, 0);
  EXPECT_EQ(user.Money, money - spentMoney);
  EXPECT_EQ(user.Experience, exp - spentExp);
  ASSERT_TRUE(user.FirstWeaponSO);
  EXPECT_EQ(user.FirstWeaponSO->Id, weapon);
  // The dearest main weapon it could pay for when it shopped: nothing dearer was affordable.
  const std::int32_t paid = user.FirstWeaponSO->Cost;
  for (const auto& w : ItemRepository::Instance()->weaponsSo)
    if (w->WeaponType != WeaponType::Pistol && w != user.FirstWeaponSO && !w->IsBuyed) {
      EXPECT_FALSE(w->Cost > paid && w->Cost <= user.Money + paid) << w->Id;
    }
  int levels = 0;
  for (std::int32_t level : user.UpgradeLevels) levels += level;
  EXPECT_EQ(levels, count["upgrade"]);
  // What was left could not buy another level of the lowest stat.
  const std::int32_t lowest = *std::min_element(user.UpgradeLevels.begin(), user.UpgradeLevels.end());
  EXPECT_LT(user.Experience, Upgrader::PriceOf(lowest));
  DailyBonusManager::IsFirstShowed = false;
}

}  // namespace
}  // namespace inkfront::test
