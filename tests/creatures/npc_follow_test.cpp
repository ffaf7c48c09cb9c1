/*
 * Runs the ally, hostage, car and helicopter for a set number of frames and reads back their
 * places, flags and bullets. A shared fixture owns the world and the player and spawns configured
 * creatures into it. The player's place is the main lever: tests move it through its transform,
 * then run frames so that the creature under test can respond.
 */
#include <gtest/gtest.h>

#include "battle/register_spawn.h"
#include "core/item_repository.h"
#include "creatures/ally.h"
#include "creatures/car.h"
#include "creatures/creature_fixture.h"
#include "creatures/helicopter.h"
#include "creatures/hostage.h"
#include "meta/gameplay_manager.h"
#include "weapons/bullet.h"
#include "weapons/gun.h"

namespace inkfront {
namespace {

using test::CreatureWorld;

struct Battle {
  // The member initialisers run before this body, so the world and the player already exist here.
  // Easy is chosen to match the Easy settings that Make fills in.
  Battle() {
    RegisterSpawnComponents();
    GameplayManager::SetCurrentDifficultyType(DifficultyType::Easy);
  }
  // Must stay above player: members are initialised in declaration order, and MakeWalkingPlayer
  // uses this world.
  CreatureWorld w;
  Player* player = MakeWalkingPlayer();

  // Allies and hostages copy the player's speed, which its controls set when it walks.
  Player* MakeWalkingPlayer() {
    Player* p = w.MakePlayer({0, 0, 0});
    p->Configuration.Speed = 2;
    p->Speed = 2;
    return p;
  }

  template <class Kind>
  Kind* Make(const std::string& path, ink::Vec3 at, std::int32_t direction = 1, ink::GameObject* parent = nullptr) {
    GeneralInfoWave info;
    info.Settings.weapons = std::make_shared<const std::vector<std::shared_ptr<WeaponSO>>>(
        std::vector<std::shared_ptr<WeaponSO>>{ItemRepository::Instance()->Find<WeaponSO>("smg_box")});
    info.Settings.HealthEasy = 100;
    info.Settings.SpeedEasy = 2;
    info.Settings.ReactionEasy = 0.2f;
    ink::GameObject* o = ink::SceneLoader::Instantiate(w.world, path, parent, at);
    auto* kind = o->GetComponent<Kind>();
    // Setup goes before Direction so that the caller's direction is the one left standing, and
    // Init comes last so that it starts from the finished configuration.
    kind->Configuration.Setup(info);
    kind->Configuration.Direction = direction;
    kind->SetMovable(true);
    kind->Init();
    return kind;
  }
  static float X(const ink::Component* c) { return c->GetTransform().Position().x; }
  // Movement within 0.0001 counts as none, which keeps float noise from looking like a step:
  // 0.00005 gives 0, -0.5 gives 0 - 1 = -1.
  static int Sign(float v) { return (v > 1e-4f) - (v < -1e-4f); }
};

TEST(NpcAlly, KeepsThreeWholeUnitsRightOfThePlayer) {
  struct Case {
    float offset;  // ally x − player x
    int expected;  // sign of the ally's movement
  };
  // Rounded to whole numbers, halves to even: 3.4 → 3 stands, 3.5 → 4 and 5.6 → 6 go left,
  // 2.5 → 2 and a place left of the player go right.
  const Case cases[] = {{5.6f, -1}, {3.4f, 0}, {3.5f, -1}, {2.5f, 1}, {-2.0f, 1}};
  for (const auto& c : cases) {
    // A fresh battle for each offset, so the movement of one case cannot shift the start of the
    // next.
    Battle b;
    auto* ally = b.Make<Ally>("Prefabs/Creatures/Ally", {c.offset, 0, 0});
    EXPECT_EQ(ally->target.Get(), &b.player->Owner()) << "the player is the default target";
    const float before = Battle::X(ally);
    b.w.Frames(3);
    EXPECT_EQ(Battle::Sign(Battle::X(ally) - before), c.expected) << c.offset;
  }
}

TEST(NpcHostage, CollectedOnceWithinTwoUnitsThenFollows) {
  Battle b;
  ink::GameObject* room = b.w.world.CreateObject("Room");
  auto* hostage = b.Make<Hostage>("Prefabs/Creatures/Hostage", {4, 0, 0}, 1, room);
  int announced = 0;
  // Counts an event only when it carries this hostage. The lambda refers to locals, so the
  // subscription must end within the test.
  auto sub = Hostage::EventAssembled.Subscribe([&](Hostage* h) { announced += h == hostage; });
  b.w.Frames(10);
  EXPECT_FALSE(hostage->IsPlayerCollection) << "4 units is out of reach";
  EXPECT_FLOAT_EQ(Battle::X(hostage), 4) << "an uncollected hostage stays put";
  // The gap is now 4 - 2.1 = 1.9, just inside the reach.
  b.player->GetTransform().SetPosition({2.1f, 0, 0});
  b.w.Frames(5);
  EXPECT_TRUE(hostage->IsPlayerCollection);
  EXPECT_EQ(hostage->Owner().Parent(), nullptr) << "detached from where it was kept";
  b.player->GetTransform().SetPosition({-6, 0, 0});
  const float before = Battle::X(hostage);
  b.w.Frames(20);
  EXPECT_LT(Battle::X(hostage), before) << "follows the player";
  sub.Disconnect();
  EXPECT_EQ(announced, 1);
}

TEST(NpcCar, StopsForAnotherCarAndShootsAgainstItsDrivingDirection) {
  {
    Battle b;
    // Far enough away that the other car is the one thing left to stop for.
    b.player->GetTransform().SetPosition({-60, 0, 0});
    auto* car = b.Make<Car>("Prefabs/Creatures/Car", {0, 0, 0}, 1);
    b.Make<Car>("Prefabs/Creatures/Car", {5, 0, 0}, -1);
    b.w.Frames(10);
    EXPECT_TRUE(car->isStop);
    const float before = Battle::X(car);
    b.w.Frames(10);
    EXPECT_FLOAT_EQ(Battle::X(car), before);
    EXPECT_FALSE(car->Gun->IsFire()) << "another car is no target";
  }
  {
    Battle b;
    // The player stands behind a car that drives right, which is also the side its gun points to.
    b.player->GetTransform().SetPosition({-3, 0, 0});
    auto* car = b.Make<Car>("Prefabs/Creatures/Car", {0, 0, 0}, 1);
    EXPECT_FLOAT_EQ(car->model->GetTransform().LocalEulerAngles().y, 180);
    b.w.Frames(30);
    EXPECT_TRUE(car->isStop) << "the player blocks it too";
    EXPECT_TRUE(car->Gun->IsFire());
    EXPECT_EQ(car->DirectionWeapon, -1) << "driving right, it shoots left";
    b.player->GetTransform().SetPosition({-60, 0, 0});
    b.w.Frames(3);
    EXPECT_FALSE(car->isStop);
    EXPECT_FALSE(car->Gun->IsFire());
    const float before = Battle::X(car);
    b.w.Frames(5);
    EXPECT_GT(Battle::X(car), before) << "drives on";
  }
}

TEST(NpcHelicopter, CrossesLeftFiringAtItsRateWithNothingBelow) {
  Battle b;
  b.player->GetTransform().SetPosition({-60, 0, 0});
  ink::GameObject* o =
      ink::SceneLoader::Instantiate(b.w.world, "Prefabs/Creatures/Helicopter", nullptr, ink::Vec3{0, 8, 0});
  auto* heli = o->GetComponent<Helicopter>();
  ASSERT_NE(heli, nullptr);
  // Nine ticks end before a fifth shot would fall due at 1 s. The count below takes in bullets
  // still in the world, so it also needs the first ones to live that long.
  for (int n = 0; n < 9; ++n) b.w.world.Tick(0.1f);  // 0.9 s: shots at 0, 0.25, 0.5 and 0.75 s
  EXPECT_EQ(b.w.world.FindObjectsOfType<Bullet>().size(), 4u);
  EXPECT_NEAR(Battle::X(heli), -heli->speed * 0.9f, 0.05f);
}

}  // namespace
}  // namespace inkfront
