// The battle's player manager from the real player template and catalogue: the player it makes,
// the numbers it gets from the profile and the difficulty, its weapons and the level's switches.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/registration.h"
#include "core/item_repository.h"
#include "creatures/player.h"
#include "engine/base/log.h"
#include "engine/object/assets.h"
#include "engine/object/world.h"
#include "engine/physics/physics_world.h"
#include "meta/game_data.h"
#include "meta/gameplay_manager.h"
#include "meta/register_pickups.h"
#include "meta/user_manager.h"
#include "weapons/gun.h"
#include "weapons/infinite_ammo.h"
#include "weapons/register_weapons.h"
#include "weapons/weapon_droped.h"

namespace inkfront {
namespace {

const std::string kPlayerTemplate = "Prefabs/Creatures/Player";

// The world is a plain member, so what is left in it is torn down after TearDown has already
// cleared the user. The tests that loop destroy their player and manager themselves.
struct Battle : ::testing::Test {
  void SetUp() override {
    ink::Assets::SetRoot({});
    RegisterAllComponents();
    RegisterWeaponComponents();
    RegisterPickupComponents();
    ASSERT_TRUE(LoadGameData());
    ink::PhysicsWorld::Of(world);
    const ItemRepository& items = *ItemRepository::Instance();
    user = std::make_shared<UserSO>();
    user->FirstWeaponSO = items.Find<WeaponSO>("rifle_carbine");
    user->SecondWeaponSO = items.Find<WeaponSO>("pistol_p9");
    user->SkinSO = std::make_shared<SkinSO>();
    user->SkinSO->Clots = {items.Find<ClothSO>("helmet_steel"), items.Find<ClothSO>("backpack_day")};
    // Place 0 raises health and place 2 armour, by two points a level. The levels differ, 3 and 2,
    // so mixing up the two places would show in the totals.
    user->UpgradeLevels = {3, 0, 2, 0};
    // Catches an id that has left the catalogue here, instead of as a null pointer deep inside a
    // test.
    ASSERT_TRUE(user->FirstWeaponSO && user->SecondWeaponSO && user->SkinSO->Clots[0] && user->SkinSO->Clots[1]);
    GameplayManager::SetUser(user);
  }
  // User and difficulty are static state that the next test would otherwise inherit.
  void TearDown() override {
    GameplayManager::SetUser(nullptr);
    GameplayManager::SetCurrentDifficultyType(DifficultyType::Easy);
  }
  // Returns the manager still inactive, so a test can set its switches before Run wakes it. The
  // level's own weapon, smg_box, differs from both weapons of the profile, so it is clear which
  // source a gun came from.
  UserManager* Manager(const std::string& prefab = kPlayerTemplate) {
    ink::GameObject* o = world.CreateObject("User Manager");
    o->SetActive(false);  // the settings are in place before it runs, as a scene load does
    auto* m = o->AddComponent<UserManager>();
    m->settings.CreaturePrefab.path = prefab;
    m->settings.Settings.spawnPosition = {3, 0, 0};
    m->settings.Settings.weapons = std::make_shared<std::vector<std::shared_ptr<WeaponSO>>>(
        std::vector<std::shared_ptr<WeaponSO>>{ItemRepository::Instance()->Find<WeaponSO>("smg_box")});
    return m;
  }
  // Waking the object and one tick are enough for the player and gun to exist; the tests look at
  // them straight after.
  void Run(UserManager* m) {
    m->Owner().SetActive(true);
    world.Tick(0.02f);
  }
  ink::World world;
  std::shared_ptr<UserSO> user;
};

TEST_F(Battle, ThePlayersArmourAndHealthComeFromDifficultyUpgradesAndClothes) {
  struct Case {
    DifficultyType d;
    int baseArmor, baseHealth;  // the player template's numbers
  };
  const int clothes = user->SkinSO->Clots[0]->PercentArmor + user->SkinSO->Clots[1]->PercentArmor;
  // With clothes worth nothing, the armour check below would pass even if they were ignored.
  ASSERT_GT(clothes, 0);
  for (const Case& c : {Case{DifficultyType::Easy, 100, 200}, Case{DifficultyType::Medium, 75, 150},
                        Case{DifficultyType::Hard, 50, 100}}) {
    GameplayManager::SetCurrentDifficultyType(c.d);
    UserManager* m = Manager();
    Run(m);
    ASSERT_TRUE(m->player) << ink::EnumName(c.d);
    // On Medium, for example, armour is 75 + 4 + clothes and health 150 + 6 = 156; on Hard health
    // is 100 + 6 = 106. Difficulty changes the base alone, while the upgrade and clothing points
    // stay the same.
    EXPECT_EQ(m->player->Armor.CurrentValue(), c.baseArmor + 2 * 2 + clothes) << ink::EnumName(c.d);
    EXPECT_EQ(m->player->Health.CurrentValue(), c.baseHealth + 2 * 3) << ink::EnumName(c.d);
    EXPECT_EQ(m->player->GetTransform().Position(), (ink::Vec3{3, 0, 0}));
    EXPECT_EQ(m->player->Configuration.SpawnPoint, (ink::Vec3{3, 0, 0}));
    // The player is an object of its own, so it is destroyed beside the manager; the tick then
    // carries out both before the next pass makes new ones.
    ink::Destroy(&m->player->Owner());
    ink::Destroy(&m->Owner());
    world.Tick(0.02f);
  }
}

TEST_F(Battle, TheLevelsSwitchesDecideThePlayersWeaponsAndKillTags) {
  struct Case {
    bool overrideWeapon, secondWeapon, hostageKill;
    std::string main, second;
  };
  const Case cases[] = {
      {false, true, false, "rifle_carbine", "pistol_p9"},
      {true, true, false, "smg_box", "pistol_p9"},
      {false, false, true, "rifle_carbine", ""},
  };
  for (const Case& c : cases) {
    UserManager* m = Manager();
    m->IsWeaponPlayerOvverideLevel = c.overrideWeapon;
    m->UseUserSecondWeapon = c.secondWeapon;
    m->isHostageKill = c.hostageKill;
    Run(m);
    ASSERT_TRUE(m->player);
    ASSERT_TRUE(m->gun);
    // The manager must hold the player's own gun, not a second one, or later weapon changes would
    // go to the wrong object.
    EXPECT_EQ(m->gun.Get(), m->player->Gun.Get());
    ASSERT_TRUE(m->gun->CurrentWeaponConfig);
    EXPECT_EQ(m->gun->CurrentWeaponConfig->Id, c.main);
    ASSERT_TRUE(m->player->gunSecond);
    const auto& second = m->player->gunSecond->SecondGun();
    // Without the second weapon the slot is null, which the table writes as an empty id.
    EXPECT_EQ(second ? second->Id : "", c.second);
    const auto& tags = m->gun->TagsKill;
    // Counts instead of searching, so a tag added twice fails too.
    EXPECT_EQ(std::count(tags.begin(), tags.end(), UserManager::TAG_HOSTAGE), c.hostageKill ? 1 : 0);
    ink::Destroy(&m->player->Owner());
    ink::Destroy(&m->Owner());
    world.Tick(0.02f);
  }
}

TEST_F(Battle, InfiniteAmmunitionLastsAsLongAsTheManager) {
  UserManager* m = Manager();
  m->InfiniteAmmo = true;
  Run(m);
  EXPECT_EQ(UserManager::Instance, m);
  EXPECT_TRUE(InfiniteAmmo::Battle());
  ink::Destroy(&m->Owner());
  // Destruction is carried out by the tick; the instance and the ammunition switch are cleared
  // with it.
  world.Tick(0.02f);
  EXPECT_EQ(UserManager::Instance, nullptr);
  EXPECT_FALSE(InfiniteAmmo::Battle());
}

TEST_F(Battle, ANewWavesWeaponArrivesFullOnlyWhenTheLevelGivesIt) {
  for (bool give : {false, true}) {
    UserManager* m = Manager();
    m->GiveUserWeaponFromNewWave = give;
    Run(m);
    ASSERT_TRUE(m->gun);
    auto launcher = ItemRepository::Instance()->Find<WeaponSO>("launcher_rpg");
    ASSERT_TRUE(launcher);
    // Empties the first gun, so the full magazine found below cannot be left over from before the
    // wave.
    m->gun->GetMagazine()->CurrentAmmo = 0;
    m->UpdateWave(launcher);
    EXPECT_EQ(m->gun->CurrentWeaponConfig->Id, give ? "launcher_rpg" : "rifle_carbine");
    if (give) {
      const Magazine& mag = *m->gun->GetMagazine();
      EXPECT_EQ(mag.CurrentAmmo, launcher->Ammo);
      EXPECT_EQ(mag.startAmmo, launcher->Ammo);
      // The reserve is the rounds of one magazine times the number of magazines. The current total
      // has to equal it exactly: handing the weapon over fills it up but does not go beyond it.
      EXPECT_EQ(mag.startAmmoTotal, launcher->Ammo * launcher->Magazine);
      EXPECT_EQ(mag.CurrentAmmoTotal, launcher->Ammo * launcher->Magazine) << "full, and the top-up is capped";
    }
    ink::Destroy(&m->player->Owner());
    ink::Destroy(&m->Owner());
    world.Tick(0.02f);
  }
}

TEST_F(Battle, ATemplateThatIsNoPlayerIsReportedByNameAndMakesNoPlayer) {
  ink::Log::Clear();
  // This template exists but holds a dropped weapon, so it is created first and refused
  // afterwards; the path in the last part of the test cannot be loaded at all.
  UserManager* m = Manager("Prefabs/Weapon/weapon droped");
  Run(m);
  EXPECT_FALSE(m->player);
  EXPECT_TRUE(ink::Log::Contains("Prefabs/Weapon/weapon droped", ink::LogLevel::Error));
  // Gives the removal of the refused object a tick to happen before the world is searched for it.
  world.Tick(0.02f);
  EXPECT_EQ(world.FindObjectOfType<WeaponDroped>(), nullptr) << "the wrong creature is removed";

  // Cleared so that the second check cannot be met by a line from the first part.
  ink::Log::Clear();
  Run(Manager("Prefabs/Creatures/nowhere"));
  EXPECT_TRUE(ink::Log::Contains("Prefabs/Creatures/nowhere", ink::LogLevel::Error));
}

}  // namespace
}  // namespace inkfront
