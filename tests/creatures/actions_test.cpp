/*
 * Puts a player built from the real template through its actions: moving, firing, running,
 * jumping, throwing grenades, swapping weapons and picking them up. Each scenario starts from a
 * fresh Soldier, which owns its own world, and then reads back the creature state, facing,
 * position or ammunition. Movement and jumps are driven by setting the clock's deltaTime and
 * calling the method directly, while delayed effects such as a grenade's release or an object's
 * removal need real frames through Frames.
 */
#include <gtest/gtest.h>

#include "creatures/creature_fixture.h"
#include "core/constants.h"
#include "meta/gameplay_manager.h"
#include "engine/object/world.h"
#include "weapons/gun.h"
#include "weapons/weapon_droped.h"

namespace inkfront {
namespace {

using test::CreatureWorld;

// The world is declared before the player because members are initialised in that order and
// MakePlayer needs the world.
struct Soldier {
  CreatureWorld w;
  Player* p = w.MakePlayer({0, 0, 0});
  float X() const { return p->GetTransform().Position().x; }
  // Facing is the sign of the skeleton's horizontal scale, so a figure can face one way while its
  // position moves the other.
  float Facing() const { return p->SkeletonAnimation->GetTransform().LocalScale().x; }
  void Move(float x, float y) {
    // No frame is ticked, so the step length is set by hand: one call moves the player as a 0.1 s
    // frame would.
    w.world.GetClock().deltaTime = 0.1f;
    p->MoveDirection(x, y);
  }
};

TEST(CreatureActions, MovementChoosesStateFacingAndDistance) {
  struct Case {
    const char* name;
    float x, y;
    bool movable;
    StateCreature state;
    float facing;
    bool moved;
  };
  // The cases pin the edges: an x of -0.1 turns the figure without walking, and a y of -0.3
  // already crouches while -0.29 does not.
  const Case cases[] = {
      {"inside the dead zone it stands but turns", -0.1f, 0, true, StateCreature::Idle, -1, false},
      {"walking right", 1, 0, true, StateCreature::Walk, 1, true},
      {"exactly -0.3 crouches", 1, -0.3f, true, StateCreature::Crouch_walk, 1, true},
      {"-0.29 does not", 1, -0.29f, true, StateCreature::Walk, 1, true},
      {"crouching still", 0, -1, true, StateCreature::Crouch_idle, 1, false},
      {"held in place: no move, no state change, but it turns", -1, 0, false, StateCreature::Idle, -1, false},
  };
  for (const auto& c : cases) {
    Soldier s;
    s.p->SetMovable(c.movable);
    s.Move(c.x, c.y);
    EXPECT_EQ(s.p->CurrentState(), c.state) << c.name;
    EXPECT_FLOAT_EQ(s.Facing(), c.facing) << c.name;
    // The player starts at x = 0, so any other value means it moved.
    EXPECT_EQ(s.X() != 0, c.moved) << c.name;
  }
}

TEST(CreatureActions, WalkingAwayWhileFiringWalksBackwards) {
  Soldier s;
  // Firing to the right fixes the facing; the step to the left must then move the body without
  // turning it.
  s.p->FireStart(1);
  s.Move(-1, 0);
  EXPECT_EQ(s.p->CurrentState(), StateCreature::Reverse_Walk);
  EXPECT_FLOAT_EQ(s.Facing(), 1) << "the figure keeps facing where it shoots";
  EXPECT_LT(s.X(), 0);
}

TEST(CreatureActions, RefusalsFollowTheStateAndTheGun) {
  {
    Soldier s;
    s.Move(1, 0);  // Walk
    s.p->Jump();
    EXPECT_FALSE(s.p->IsJumpTranslate) << "no jump from Walk";
    s.Move(0, -1);  // Crouch_idle
    s.p->Jump();
    EXPECT_FALSE(s.p->IsJumpTranslate) << "no jump from Crouch_idle";
    // Jumping is accepted from Idle here, so the player is brought back to it after both refusals.
    s.Move(0, 0);  // Idle
    s.p->Jump();
    EXPECT_TRUE(s.p->IsJumpTranslate);
    EXPECT_EQ(s.p->CurrentState(), StateCreature::Jump);
  }
  {
    Soldier s;
    s.p->FireStart(1);
    s.p->RunStart();
    EXPECT_NE(s.p->CurrentState(), StateCreature::Run) << "no run while firing";
    // Firing has to end first, as it blocks the run; in turn the run blocks the next FireStart.
    s.p->FireEnd();
    s.p->RunStart();
    EXPECT_EQ(s.p->CurrentState(), StateCreature::Run);
    s.p->FireStart(1);
    EXPECT_FALSE(s.p->Gun->IsFire()) << "no fire while running";
    s.p->RunEnd();
    EXPECT_EQ(s.p->CurrentState(), StateCreature::Idle);
  }
}

TEST(CreatureActions, AJumpPushesAlongTheGunsSideForHalfASecond) {
  Soldier s;
  s.p->Jump();
  const float start = s.X();
  // Jumper is stepped by hand at 60 steps a second. A half-second push ends after about 30 steps,
  // and the limit of 60 keeps a push that never ends from hanging the test.
  for (int i = 0; i < 60 && s.p->IsJumpTranslate; ++i) {
    s.w.world.GetClock().deltaTime = 1.0f / 60.0f;
    s.p->Jumper();
  }
  EXPECT_FALSE(s.p->IsJumpTranslate);
  // Half a second at ten times Speed: a Speed of 2 would give 10 units. The tolerance absorbs the
  // last partial step.
  EXPECT_NEAR(s.X() - start, 0.5f * 10 * s.p->Speed, 0.5f);
}

TEST(CreatureActions, GrenadesAreCountedAndReleasedAfterTheWindUp) {
  Soldier s;
  auto& grenade = GameplayManager::User().GrenadeSO;
  ASSERT_TRUE(grenade);
  // The count lives in the user's data, not in the player, so it is set here rather than assumed.
  grenade->Amount = 1;
  s.p->ThrowGrenade();
  EXPECT_EQ(grenade->Amount, 0);
  EXPECT_TRUE(s.p->IsThrowGrenade);
  s.p->ThrowGrenade();  // refused while the first is under way, and there are none left
  EXPECT_EQ(grenade->Amount, 0);
  // 15 frames are 0.25 s, just past the 0.2 s wind-up.
  s.w.Frames(15);
  EXPECT_FALSE(s.p->IsThrowGrenade) << "released 0.2 s later";
  s.p->ThrowGrenade();
  EXPECT_FALSE(s.p->IsThrowGrenade) << "none left: refused";
}

TEST(CreatureActions, SwappingExchangesTheMagazinesContents) {
  Soldier s;
  ASSERT_TRUE(s.p->gunSecond && s.p->gunSecond->SecondGun());
  auto held = s.p->Gun->GetMagazine();
  auto second = s.p->gunSecond->GetMagazine();
  // The first two numbers are read back below as CurrentAmmo and CurrentAmmoTotal. All of them
  // differ between the magazines, so a missed or partial exchange shows.
  held->Update(3, 40, 30, 120);
  second->Update(12, 36, 12, 48);
  const std::string heldId = s.p->Gun->CurrentWeaponConfig->Id;
  const std::string secondId = s.p->gunSecond->SecondGun()->Id;
  s.p->ChangeWeapon();
  EXPECT_EQ(s.p->Gun->CurrentWeaponConfig->Id, secondId);
  EXPECT_EQ(s.p->gunSecond->SecondGun()->Id, heldId);
  EXPECT_EQ(held->CurrentAmmo, 12);
  EXPECT_EQ(held->CurrentAmmoTotal, 36);
  EXPECT_EQ(second->CurrentAmmo, 3);
  EXPECT_EQ(second->CurrentAmmoTotal, 40);
  // Anything holding a pointer to the held magazine stays valid across a swap, because only the
  // contents change places.
  EXPECT_EQ(s.p->Gun->GetMagazine(), held) << "the magazine objects stay where they are";
}

TEST(CreatureActions, APickUpFillsAnEmptySecondSlotWithAFullMagazineOrSwapsAndDropsTheHeldGunTwoUnitsUp) {
  for (bool hasSecond : {false, true}) {
    Soldier s;
    if (!hasSecond) {
      s.p->gunSecond->ChangeSecondGun(nullptr);
      s.p->gunSecond->SetMagazine(nullptr);  // a holder that never had a second weapon
    }
    // A copy with its own Id can be told from the held gun and leaves the held gun's configuration
    // untouched.
    auto floorWeapon = std::make_shared<WeaponSO>(*s.p->Gun->CurrentWeaponConfig);
    floorWeapon->Id = "picked";
    ink::GameObject* o = ink::SceneLoader::Instantiate(s.w.world, Constants::PATH_WEAPON_DROPED, nullptr,
                                                        ink::Vec3{0.5f, 0.2f, 0});
    auto* dropped = o->GetComponent<WeaponDroped>();
    auto floorMag = std::make_shared<Magazine>(10, 20);
    // Partly empty on purpose: 4 rounds tell the floor weapon's own ammunition from a newly filled
    // magazine.
    floorMag->Update(4, 8, 10, 20);
    dropped->Init(floorWeapon, floorMag);
    s.p->CurrentReplacement = dropped;
    auto held = s.p->Gun->GetMagazine();
    // Saved beforehand, because a swap overwrites this same magazine object with the floor
    // weapon's ammunition.
    const std::int32_t heldAmmo = held->CurrentAmmo;
    const std::string heldId = s.p->Gun->CurrentWeaponConfig->Id;
    s.p->ReplaceWeapon();
    // The picked-up weapon must be gone before the search below, which would otherwise count it as
    // a drop.
    s.w.Frames(1);
    auto drops = s.w.world.FindObjectsOfType<WeaponDroped>();
    if (!hasSecond) {
      EXPECT_EQ(s.p->Gun->CurrentWeaponConfig->Id, heldId) << "the held gun stays";
      ASSERT_TRUE(s.p->gunSecond->SecondGun());
      EXPECT_EQ(s.p->gunSecond->SecondGun()->Id, "picked");
      ASSERT_TRUE(s.p->gunSecond->GetMagazine());
      EXPECT_TRUE(s.p->gunSecond->GetMagazine()->IsFull()) << "a full magazine for the picked weapon";
      // The reserve comes from the weapon's configuration, not from the 8 rounds left in the floor
      // magazine.
      EXPECT_EQ(s.p->gunSecond->GetMagazine()->CurrentAmmoTotal, floorWeapon->Ammo * floorWeapon->Magazine);
      EXPECT_TRUE(drops.empty()) << "nothing is dropped";
    } else {
      EXPECT_EQ(s.p->Gun->CurrentWeaponConfig->Id, "picked");
      EXPECT_EQ(held->CurrentAmmo, 4) << "the held magazine takes the floor weapon's ammunition";
      ASSERT_EQ(drops.size(), 1u);
      EXPECT_EQ(drops[0]->WeaponSoCurrent->Id, heldId);
      EXPECT_EQ(drops[0]->Magazine->CurrentAmmo, heldAmmo) << "the old gun goes down with what it had";
      EXPECT_NEAR(drops[0]->GetTransform().Position().y, s.p->Gun->GetTransform().Position().y + 2, 0.2f)
          << "dropped 2 units above the gun";
    }
    EXPECT_EQ(s.p->CurrentState(), StateCreature::Weapon_pickup);
  }
}

TEST(CreatureActions, WithoutASecondGunHolderAPickUpIsRefusedAndTheWeaponStaysOnTheFloor) {
  Soldier s;
  ink::Destroy(s.p->gunSecond.Get());
  // The reference reads as empty once the destroyed component is gone, which the assertion
  // confirms before the pick-up is tried.
  s.w.Frames(1);
  ASSERT_FALSE(s.p->gunSecond);
  ink::GameObject* o = ink::SceneLoader::Instantiate(s.w.world, Constants::PATH_WEAPON_DROPED, nullptr,
                                                      ink::Vec3{0.5f, 0.2f, 0});
  auto* dropped = o->GetComponent<WeaponDroped>();
  auto floorWeapon = std::make_shared<WeaponSO>(*s.p->Gun->CurrentWeaponConfig);
  floorWeapon->Id = "picked";
  dropped->Init(floorWeapon, std::make_shared<Magazine>(10, 20));
  s.p->CurrentReplacement = dropped;
  const std::string heldId = s.p->Gun->CurrentWeaponConfig->Id;
  const StateCreature before = s.p->CurrentState();
  s.p->ReplaceWeapon();
  s.w.Frames(1);
  ink::Ref<WeaponDroped> still(dropped);
  EXPECT_TRUE(still) << "the floor weapon is not destroyed";
  EXPECT_EQ(s.p->Gun->CurrentWeaponConfig->Id, heldId);
  EXPECT_EQ(s.p->CurrentState(), before) << "no pick-up animation";
}

}  // namespace
}  // namespace inkfront
