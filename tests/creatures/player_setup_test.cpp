// The player's set-up from the profile and the difficulty, and how a killing hit ends: a death,
// or a respawn at the spawn point while the level keeps the player alive.
#include <gtest/gtest.h>

#include "core/item_repository.h"
#include "creature_fixture.h"
#include "meta/gameplay_manager.h"
#include "meta/user_manager.h"

namespace inkfront {
namespace {

// Builds players from a small profile that holds just a first weapon and a skin. Tests adjust the
// profile and the difficulty first and call Make afterwards, because the player's counters are
// worked out during its set-up.
struct PlayerSetup : ::testing::Test {
  void SetUp() override {
    user = std::make_shared<UserSO>();
    user->FirstWeaponSO = ItemRepository::Instance()->Find<WeaponSO>("rifle_assault");
    user->SkinSO = std::make_shared<SkinSO>();
    previous = GameplayManager::UserPtr();  // the run's profile, which other tests rely on
    GameplayManager::SetUser(user);
    Level::LevelData.Type = TypeLevel::Other;  // no resurrection offer: a killing hit goes to Die
  }
  void TearDown() override {
    GameplayManager::SetUser(previous);
    // The difficulty is static and the counter test leaves it on Hard, so it is returned to Easy
    // here.
    GameplayManager::SetCurrentDifficultyType(DifficultyType::Easy);
    Level::LevelData = CurrentLevelData{};
  }
  std::shared_ptr<ClothSO> Cloth(ClothType type, std::int32_t armor) {
    auto c = std::make_shared<ClothSO>();
    c->Type = type;
    c->PercentArmor = armor;
    return c;
  }
  Player* Make(ink::Vec3 at = {}) {
    ink::GameObject* o = ink::SceneLoader::Instantiate(cw.world, "Prefabs/Creatures/Player", nullptr, at);
    Player* p = o->GetComponent<Player>();
    // Ordered Easy, Medium, Hard. Both tables are replaced before Init so that the expected
    // numbers do not depend on those stored in the template.
    p->armorDifficultyType = {100, 80, 60};
    p->healthDifficultyType = {200, 150, 100};
    p->Init();
    return p;
  }

  test::CreatureWorld cw;
  std::shared_ptr<UserSO> user, previous;
};

TEST_F(PlayerSetup, CountersFollowDifficultyUpgradesAndClothes) {
  struct Case {
    DifficultyType d;
    // For helmet and backpack, -1 stands for a piece that is not worn.
    std::int32_t armorUpgrade, healthUpgrade, helmet, backpack;
    std::int32_t armor, health;
  };
  // Armour = base[d] + 2 x armour upgrade + helmet + backpack; health = base[d] + 2 x health upgrade.
  const Case cases[] = {
      {DifficultyType::Easy, 0, 0, -1, -1, 100, 200},
      {DifficultyType::Medium, 3, 0, 10, 5, 80 + 6 + 10 + 5, 150},
      {DifficultyType::Hard, 5, 4, 12, -1, 60 + 10 + 12, 100 + 8},
      {DifficultyType::Hard, 0, 10, -1, 7, 60 + 7, 100 + 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.d));
    GameplayManager::SetCurrentDifficultyType(c.d);
    // The health level sits at index 0 and the armour level at index 2. In the first Hard case,
    // armour level 5 adds 10 and health level 4 adds 8.
    user->UpgradeLevels = {c.healthUpgrade, 0, c.armorUpgrade, 0};
    // A piece not worn is a null entry, which the set-up has to skip. The first Hard case has a
    // helmet of 12 and no backpack: 60 + 10 + 12 = 82.
    user->SkinSO->Clots = {c.helmet < 0 ? nullptr : Cloth(ClothType::helmets, c.helmet),
                           c.backpack < 0 ? nullptr : Cloth(ClothType::backpacks, c.backpack)};
    Player* p = Make();
    EXPECT_EQ(p->Armor.CurrentValue(), c.armor);
    EXPECT_EQ(p->Health.CurrentValue(), c.health);
    EXPECT_TRUE(p->IsMovable());
    EXPECT_EQ(p->Configuration.Direction, 1);
    EXPECT_FALSE(p->DestroyToDie);
    ink::Destroy(&p->Owner());
    cw.Frames(1);
  }
}

TEST_F(PlayerSetup, KillingHitRespawnsOnlyWhileTheLevelKeepsThePlayerAlive) {
  for (bool immortal : {true, false}) {
    SCOPED_TRACE(immortal);
    ink::GameObject* managerObject = cw.world.CreateObject("Player Manager");
    managerObject->SetActive(false);  // no player of its own: it only carries the switch here
    auto* manager = managerObject->AddComponent<UserManager>();
    manager->ImmortalAsLongAsAlliesAreAlive = immortal;
    // Called by hand because the object is inactive.
    manager->Awake();
    Player* p = Make({4, 0, 0});
    p->Configuration.SpawnPoint = {-6, 0, 0};
    // Three different places tell the outcomes apart: made at 4, respawning at -6, standing at 9
    // when hit. The final x shows whether the player was moved and to where.
    p->GetTransform().SetPosition({9, 0, 0});
    int deaths = 0;
    ink::Connection c = Creature::EventDie.Subscribe([&](const DamagerArgs&) { ++deaths; });
    DamagerArgs hit;
    hit.Damage = 100000;
    hit.Owner = p;
    p->ApplyDamage(hit);
    // Ends the subscription before deaths, which the lambda holds by reference, goes out of scope.
    c.Disconnect();
    if (immortal) {
      EXPECT_EQ(deaths, 0);
      EXPECT_NE(p->CurrentState(), StateCreature::Dead);
      // A respawn refills both counters, so neither keeps a trace of the hit.
      EXPECT_EQ(p->Health.CurrentValue(), p->Health.MaxValue());
      EXPECT_EQ(p->Armor.CurrentValue(), p->Armor.MaxValue());
      EXPECT_FLOAT_EQ(p->GetTransform().Position().x, -6);
    } else {
      EXPECT_EQ(deaths, 1);
      EXPECT_EQ(p->CurrentState(), StateCreature::Dead);
      EXPECT_FLOAT_EQ(p->GetTransform().Position().x, 9);
    }
    ink::Destroy(&p->Owner());
    ink::Destroy(managerObject);
    cw.Frames(1);
    // The static pointer would otherwise still refer to the manager destroyed above when the next
    // pass or test begins.
    UserManager::Instance = nullptr;
  }
}

}  // namespace
}  // namespace inkfront
