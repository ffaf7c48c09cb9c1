// The menu's profile manager at start-up: the start profile is current, the same record at every
// menu load, the catalogue is published and a fresh menu starts at Easy with its views filled.
#include <gtest/gtest.h>

#include <vector>

#include "app/registration.h"
#include "core/item_repository.h"
#include "engine/object/assets.h"
#include "engine/object/world.h"
#include "meta/gameplay_manager.h"

namespace inkfront {
namespace {

TEST(GameplayManager, EveryMenuLoadMakesTheSameStartProfileCurrent) {
  ink::Assets::SetRoot({});
  RegisterAllComponents();
  std::shared_ptr<UserSO> first;
  for (int menu = 0; menu < 2; ++menu) {
    GameplayManager::SetUser(nullptr);
    GameplayManager::SetCurrentDifficultyType(DifficultyType::Hard);
    ink::World world;
    std::vector<std::int32_t> money;
    ink::Connection view = GameplayManager::EventMoneyChanged.Subscribe([&](std::int32_t v) { money.push_back(v); });
    auto* manager = world.CreateObject("Gameplay Manager")->AddComponent<GameplayManager>();
    EXPECT_EQ(GameplayManager::Instance, manager);
    ASSERT_NE(ItemRepository::Instance(), nullptr) << "the catalogue is published";
    ASSERT_TRUE(GameplayManager::User().FirstWeaponSO) << "the start profile is current";
    EXPECT_EQ(GameplayManager::User().FirstWeaponSO, ItemRepository::Instance()->Find<WeaponSO>("rifle_carbine"));
    if (menu == 0) {
      first = GameplayManager::UserPtr();
      GameplayManager::AddMoney(25);  // earned before the next menu load
    } else {
      EXPECT_EQ(GameplayManager::UserPtr(), first) << "progress lasts for the whole run";
    }
    world.Tick(0.02f);
    view.Disconnect();
    EXPECT_EQ(GameplayManager::CurrentDifficultyType(), DifficultyType::Easy);
    ASSERT_FALSE(money.empty());
    EXPECT_EQ(money.back(), GameplayManager::User().Money);
  }
  ink::World after;
  EXPECT_EQ(GameplayManager::Instance, nullptr) << "gone with its menu";
  GameplayManager::SetUser(nullptr);
}

}  // namespace
}  // namespace inkfront
