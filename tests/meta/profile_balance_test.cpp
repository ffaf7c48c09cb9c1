// The profile manager's balances and equipment: spending at and past the balance, what views hear,
// and equipping kinds that keep their own counts.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/user_so.h"
#include "meta/gameplay_manager.h"

namespace inkfront {
namespace {

// Checks GameplayManager's static operations on the profile: spending and adding, equipping, and
// the events that announce each change. The profile is static too, so SetUp installs a new UserSO
// and TearDown removes it, which keeps one test's balances out of the next. Lambdas subscribed to
// the events play the part of the views and record what they hear, and they are disconnected
// before the results are compared.
struct FreshProfile : ::testing::Test {
  void SetUp() override { GameplayManager::SetUser(std::make_shared<UserSO>()); }
  void TearDown() override { GameplayManager::SetUser(nullptr); }
};

// Describes one balance, so the same checks run for money and experience. value returns a
// reference into the current profile, which lets a test set a starting balance without going
// through add or take. changed points to a static event and is not owned.
struct Balance {
  std::string name;
  std::function<std::int32_t&()> value;
  std::function<bool(std::int32_t)> take;
  std::function<void(std::int32_t)> add;
  ink::Event<std::int32_t>* changed;
};

std::vector<Balance> Balances() {
  return {
      {"money", []() -> std::int32_t& { return GameplayManager::User().Money; }, GameplayManager::TryTakeMoney,
       GameplayManager::AddMoney, &GameplayManager::EventMoneyChanged},
      {"experience", []() -> std::int32_t& { return GameplayManager::User().Experience; },
       GameplayManager::TryTakeExperience, GameplayManager::AddExperience, &GameplayManager::EventExperienceChanged},
  };
}

using ProfileBalances = FreshProfile;

TEST_F(ProfileBalances, SpendingAtTheBalanceSucceedsAndOneMoreIsRefusedWithoutChange) {
  struct Case {
    std::int32_t balance, take;
    bool ok;
    std::int32_t left;
  };
  // Taking 0 from 0 succeeds and is announced as well, although the balance stays the same.
  const Case cases[] = {{50, 50, true, 0}, {50, 51, false, 50}, {50, 1, true, 49}, {0, 0, true, 0}, {0, 1, false, 0}};
  for (const Balance& b : Balances()) {
    for (const Case& c : cases) {
      b.value() = c.balance;
      std::vector<std::int32_t> shown;
      // Subscribed after the starting balance is set, so it hears only what take announces: 50 -
      // 50 is heard as 0, 50 - 51 not at all.
      ink::Connection view = b.changed->Subscribe([&](std::int32_t v) { shown.push_back(v); });
      EXPECT_EQ(b.take(c.take), c.ok) << b.name << " " << c.balance << " - " << c.take;
      view.Disconnect();
      EXPECT_EQ(b.value(), c.left) << b.name;
      EXPECT_EQ(shown, c.ok ? std::vector<std::int32_t>{c.left} : std::vector<std::int32_t>{})
          << b.name << ": the view hears every change and nothing else";
    }
  }
}

TEST_F(ProfileBalances, AddingHasNoCeilingButStopsAtTheNumberRangeInsteadOfWrapping) {
  for (const Balance& b : Balances()) {
    b.value() = 10;
    // 10 - 15 gives -5: adding a negative amount may go below zero, and only the take functions
    // refuse that.
    b.add(-15);
    EXPECT_EQ(b.value(), -5) << b.name << ": no check of sign";
    // Adding 5 here would end 4 past the largest value, so the balance stops at that value.
    b.value() = std::numeric_limits<std::int32_t>::max() - 1;
    b.add(5);
    EXPECT_EQ(b.value(), std::numeric_limits<std::int32_t>::max()) << b.name;
  }
}

TEST_F(ProfileBalances, GrenadesAndMedKitsGoToTheEquippedKindEachKeepingItsOwnCount) {
  GameplayManager::AddGrenade(2);  // nothing equipped: nothing to add to
  GameplayManager::AddMed(2);
  auto frag = std::make_shared<GrenadeSO>();
  auto smoke = std::make_shared<GrenadeSO>();
  frag->Amount = 3;
  std::vector<const GrenadeSO*> shown;
  ink::Connection view = GameplayManager::EventGrenadeChanged.Subscribe([&](const GrenadeSO* g) { shown.push_back(g); });
  // An amount of 0 equips frag and leaves its count at 3; the next call brings it to 5.
  GameplayManager::ChangeGrenade(frag, 0);
  GameplayManager::AddGrenade(2);
  GameplayManager::ChangeGrenade(smoke, 1);
  view.Disconnect();
  EXPECT_EQ(GameplayManager::User().GrenadeSO, smoke);
  EXPECT_EQ(smoke->Amount, 1) << "a new kind at 0 gets the amount";
  EXPECT_EQ(frag->Amount, 5) << "the previous kind keeps its own";
  // One event for each call: frag equipped, frag increased, smoke equipped.
  EXPECT_EQ(shown, (std::vector<const GrenadeSO*>{frag.get(), frag.get(), smoke.get()}));

  auto bandage = std::make_shared<MedSO>();
  GameplayManager::ChangeMed(bandage, 2);
  GameplayManager::AddMed(-1);
  EXPECT_EQ(bandage->Amount, 1);
}

TEST_F(ProfileBalances, APistolBecomesTheSecondWeaponAnythingElseTheMain) {
  struct Case {
    WeaponType type;
    bool second;
  };
  for (const Case& c : {Case{WeaponType::Pistol, true}, Case{WeaponType::ShotGun, false}, Case{WeaponType::Launcher, false}}) {
    // A new profile for each case, so a weapon equipped in the round before cannot satisfy the
    // checks.
    GameplayManager::SetUser(std::make_shared<UserSO>());
    auto weapon = std::make_shared<WeaponSO>();
    weapon->WeaponType = c.type;
    int mainViews = 0, pistolViews = 0;
    ink::Connection a = GameplayManager::EventWeaponChanged.Subscribe([&](const WeaponSO*) { ++mainViews; });
    ink::Connection b = GameplayManager::EventWeaponPistolChanged.Subscribe([&](const WeaponSO*) { ++pistolViews; });
    GameplayManager::ChangeWeapon(weapon);
    a.Disconnect();
    b.Disconnect();
    EXPECT_EQ(GameplayManager::User().SecondWeaponSO == weapon, c.second) << ink::EnumName(c.type);
    EXPECT_EQ(GameplayManager::User().FirstWeaponSO == weapon, !c.second) << ink::EnumName(c.type);
    EXPECT_EQ(pistolViews, c.second ? 1 : 0);
    EXPECT_EQ(mainViews, c.second ? 0 : 1);
  }
}

}  // namespace
}  // namespace inkfront
