// The upgrade panel from its real template: prices from 300 up by 100, a refusal one point short,
// the top level at the last Roman name, and a bought health level in the next battle's player.
#include <gtest/gtest.h>

#include "core/constants.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/shop/upgrader.h"
#include "meta/progression/progression_world.h"

namespace inkfront::test {
namespace {

// Buys levels on the real upgrade panel and checks that the profile and the panel's labels stay in
// step. Experience is the currency, and the next level costs 300 plus 100 for each level already
// owned. One stat index selects the entry in UpgradeLevels and in the panel's texts, prices,
// images and buttons alike.
struct UpgradePanel : ProgressionWorld {
  Upgrader* upgrader = nullptr;
  void SetUp() override {
    ProgressionWorld::SetUp();
    ink::GameObject* panel = Panel("Prefabs/Menu/Upgrades/upgrades");
    ASSERT_TRUE(panel);
    upgrader = panel->GetComponent<Upgrader>();
    ASSERT_TRUE(upgrader);
  }
};

TEST_F(UpgradePanel, EachLevelCostsAHundredMoreAndOnePointShortBuysNothing) {
  struct Step {
    std::int32_t experience;
    bool bought;
    std::int32_t levelAfter;
    const char* name;
    const char* percent;
    const char* nextPrice;
  };
  const Step steps[] = {{299, false, 0, "0", "0/100", "300"},
                        {300, true, 1, "I", "1/100", "400"},
                        {399, false, 1, "I", "1/100", "400"},
                        {400, true, 2, "II", "2/100", "500"}};
  EXPECT_EQ(upgrader->MaxLevel(), 100) << "the shipped panel names levels up to 100/100";
  for (int stat = 0; stat < 4; ++stat) {
    for (const Step& s : steps) {
      User().Experience = s.experience;
      upgrader->Upgrade(stat);
      EXPECT_EQ(User().UpgradeLevels[stat], s.levelAfter) << stat << " with " << s.experience;
      // A purchase is made with exactly the price, so it leaves 0; a refusal must leave the amount
      // untouched.
      EXPECT_EQ(User().Experience, s.bought ? 0 : s.experience);
      EXPECT_EQ(upgrader->texts[stat]->text, s.name);
      EXPECT_EQ(upgrader->textsPercent[stat]->text, s.percent);
      EXPECT_EQ(upgrader->prices[stat]->text, s.nextPrice);
      EXPECT_FLOAT_EQ(upgrader->images[stat]->fillAmount, s.levelAfter / 100.0f);
    }
  }
}

TEST_F(UpgradePanel, TheLevelStopsAtTheLastRomanName) {
  // Six names allow levels 0 to 5, so of the eight attempts below five buy and three must change
  // nothing.
  upgrader->romainNumbers = {"0", "I", "II", "III", "IV", "V"};
  User().Experience = 1'000'000;
  for (int i = 0; i < 8; ++i) upgrader->Upgrade(UserSO::kUpgradeHealth);
  EXPECT_EQ(User().UpgradeLevels[UserSO::kUpgradeHealth], 5);
  // The five prices add up to 2500, which leaves 997500.
  EXPECT_EQ(User().Experience, 1'000'000 - (300 + 400 + 500 + 600 + 700));
  EXPECT_EQ(upgrader->textsPercent[0]->text, "5/100");
  EXPECT_EQ(upgrader->texts[0]->text, "V");
  EXPECT_FALSE(upgrader->buttons[0]->interactable) << "nothing left to buy";
}

TEST_F(UpgradePanel, TheButtonsBuyTheirOwnStatAndThePanelShowsTheExperienceLeft) {
  User().Experience = 300;
  ink::GameObject& panel = upgrader->Owner();
  panel.SetActive(false);
  panel.SetActive(true);  // opened again: the balance is the current one
  ink::Text* balance = panel.Find("Balance/Amount")->GetComponent<ink::Text>();
  EXPECT_EQ(balance->text, "300");
  upgrader->buttons[UserSO::kUpgradeReload]->onClick();
  // Comparing the whole list also shows that the other three stats stayed at 0.
  EXPECT_EQ(User().UpgradeLevels, (std::vector<std::int32_t>{0, 0, 0, 1}));
  EXPECT_EQ(balance->text, "0");
}

}  // namespace
}  // namespace inkfront::test
