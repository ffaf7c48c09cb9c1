// The gun's clocks, reload, ammunition rules and spread, driven frame by frame.
#include <gtest/gtest.h>

#include <cmath>

#include "creatures/player.h"
#include "engine/skeleton/bone_follower.h"
#include "weapon_world.h"
#include "weapons/bullet.h"
#include "weapons/tracer_line.h"

namespace inkfront::test {
namespace {

// Puts a Gun into a small battle, gives it a weapon made by MakeWeapon, and runs frames of 1/60 s
// to see when it fires, reloads or asks for another weapon. ChangeGun comes first in each gun
// test, because it sets up the clocks and the magazine; Update then overwrites the magazine where
// a test needs certain counts. Fire(true) only holds the trigger, and the shots, reloads and swap
// requests happen in the frames after it. Magazine refills and the spread are also tried directly,
// without firing. Tables hold the inputs with their expected results.
struct IntervalCase {
  float shotsPerMinute;
  int rateFactor;  // 1: no booster
  float interval, animation, animationScale;
};

TEST(GunClocks, ShotIntervalAnimationPeriodAndItsTimeScale) {
  // The interval is 60 / (shots per minute × factor), and the animation lasts the longer of that
  // and 0.2 s. Its scale is 0.2 / animation time: 60 per minute with factor 2 gives 0.5 s, 0.5 s
  // and 0.4.
  const IntervalCase cases[] = {
      {600, 1, 0.1f, 0.2f, 1.0f},  // faster than the animation: the animation keeps its own pace
      {60, 1, 1.0f, 1.0f, 0.2f},   // slow: the animation is stretched over the whole interval
      {300, 1, 0.2f, 0.2f, 1.0f},  // exactly the animation's length
      {60, 2, 0.5f, 0.5f, 0.4f},   // the rate-of-fire booster doubles the rate
      {600, 2, 0.05f, 0.2f, 1.0f},
      {60, 0, 1.0f, 1.0f, 0.2f},   // a factor of zero leaves the gun as it was
  };
  Battle b;
  for (const auto& c : cases) {
    // A new shooter for each row keeps one row's booster out of the next.
    StillCreature* shooter = b.MakeShooter();
    Gun& gun = *shooter->Gun;
    gun.ChangeGun(MakeWeapon(c.shotsPerMinute));
    // Factor 1 skips the call to test a gun that never had a booster. Factor 0 is passed on, since
    // the gun has to ignore it.
    if (c.rateFactor != 1) gun.ChangeRateOfFire(c.rateFactor);
    SCOPED_TRACE(testing::Message() << c.shotsPerMinute << " per minute, factor " << c.rateFactor);
    EXPECT_NEAR(gun.TimeMinNextShot(), c.interval, 1e-5);
    EXPECT_NEAR(gun.TimeAnimation(), c.animation, 1e-5);
    EXPECT_NEAR(gun.TimeScaleLowRateWeaponAnimation(), c.animationScale, 1e-5);
  }
}

TEST(GunClocks, FiresAtOnceAfterAChangeThenAtMostOncePerIntervalAndOncePerFrame) {
  Battle b;
  StillCreature* shooter = b.MakeShooter();
  shooter->Gun->ChangeGun(MakeWeapon(120));  // one shot every 0.5 s
  shooter->Gun->Fire(true);
  b.Frames(1);
  EXPECT_EQ(shooter->Gun->GetMagazine()->CurrentAmmo, 29) << "the first shot comes at once";
  // The shots fall in the first frame and about half a second later. A third is due just after the
  // 60th frame, so 28 is left.
  b.Frames(59);  // one second in all
  EXPECT_EQ(shooter->Gun->GetMagazine()->CurrentAmmo, 28);

  StillCreature* fast = b.MakeShooter();
  // The interval is about 0.0017 s, so ten shots would fit into one frame. The gun drops that
  // surplus: 10 frames take 10 cartridges from 30.
  fast->Gun->ChangeGun(MakeWeapon(36000));  // 600 a second, far above the frame rate
  fast->Gun->Fire(true);
  b.Frames(10);
  EXPECT_EQ(fast->Gun->GetMagazine()->CurrentAmmo, 20) << "one shot per frame at most";
}

TEST(GunMuzzles, OnlyTheHeldWeaponsMuzzleFollowsEveryFrameAndANewlyHeldOneStandsAtItsBone) {
  Battle b;
  ink::GameObject* soldier = ink::SceneLoader::Instantiate(b.world, "Prefabs/Creatures/Player");
  ASSERT_NE(soldier, nullptr);
  Gun& gun = *soldier->GetComponent<Gun>();
  // The muzzle list is indexed by the number of the weapon type, and at() throws if the template
  // has no entry for it.
  auto follower = [&](WeaponType type) {
    return gun.pointsShotGun.at(static_cast<std::size_t>(ToInt(type)))->GetComponent<ink::BoneFollower>();
  };
  ink::BoneFollower* pistol = follower(WeaponType::Pistol);

  b.Frames(1);  // the soldier takes up its own weapon first
  gun.ChangeGun(MakeWeapon(600, WeaponType::Rifle));
  // OnDemand is true for a muzzle that does not follow every frame, so it must be false for the
  // held Rifle alone.
  for (WeaponType type : {WeaponType::Pistol, WeaponType::Submachine, WeaponType::Rifle, WeaponType::Launcher,
                          WeaponType::ShotGun, WeaponType::Bullpup})
    EXPECT_EQ(follower(type)->OnDemand(), type != WeaponType::Rifle) << ink::EnumName(type);
  b.Frames(20);
  const ink::Vec3 asleep = pistol->GetTransform().Position();
  // No frame runs between this move and the check below, so ChangeGun itself has to bring the
  // pistol's muzzle to its bone. A muzzle that waited for its next update would still stand where
  // the soldier was.
  soldier->GetTransform().SetPosition({3, 0.5f, 0});  // moved in the frame the weapon changes
  gun.ChangeGun(MakeWeapon(600, WeaponType::Pistol));
  EXPECT_FALSE(pistol->OnDemand());
  EXPECT_TRUE(follower(WeaponType::Rifle)->OnDemand());
  // The expected place is worked out from the skeleton as it stands now, plus the follower's
  // offset. Following covers x and y only, so z is compared with its earlier value.
  const ink::Vec2 bone = *pistol->skeleton->BoneWorldPosition(pistol->Bone()) + pistol->offset;
  const ink::Vec3 at = pistol->GetTransform().Position();
  EXPECT_NEAR(at.x, bone.x, 1e-4f);
  EXPECT_NEAR(at.y, bone.y, 1e-4f);
  EXPECT_EQ(at.z, asleep.z);
}

TEST(GunReload, ReloadTimeWithTheReloadUpgrade) {
  Battle b;
  StillCreature* enemy = b.MakeShooter("enemy");
  enemy->Gun->ChangeGun(MakeWeapon(600, WeaponType::Rifle, 30, 4, 2));
  EXPECT_NEAR(enemy->Gun->TimeReload(), 1.4f, 1e-5);

  // The level is set before both of the next ChangeGun calls, so the enemy and the player meet the
  // same upgrade. Level 5 takes a tenth off the player's time: 1.4 × 0.9 = 1.26 s.
  GameplayManager::User().UpgradeLevels[3] = 5;
  enemy->Gun->ChangeGun(MakeWeapon(600, WeaponType::Rifle, 30, 4, 2));
  EXPECT_NEAR(enemy->Gun->TimeReload(), 1.4f, 1e-5) << "the reload upgrade is the player's alone";
  Player* player = b.MakeShooter<Player>();
  player->Gun->ChangeGun(MakeWeapon(600, WeaponType::Rifle, 30, 4, 2));
  EXPECT_NEAR(player->Gun->TimeReload(), 1.26f, 1e-5);
}

TEST(GunReload, RunsItsTimeReportsProgressAndRefillsFromTheReserve) {
  Battle b;
  StillCreature* shooter = b.MakeShooter();
  Gun& gun = *shooter->Gun;
  gun.ChangeGun(MakeWeapon(600, WeaponType::Rifle, 30, 4, 1));  // 0.7 s
  // The arguments are cartridges in the magazine, the reserve, and the capacity of each. The
  // reserve of 12 is less than the 25 missing, so the refill ends at 17 and 0.
  gun.GetMagazine()->Update(5, 12, 30, 120);
  std::vector<float> progress;
  ScopedConnection c(gun.EventReload.Subscribe([&](float p) { progress.push_back(p); }));
  gun.Fire(true);
  gun.Reload();
  EXPECT_TRUE(gun.IsReload());
  EXPECT_FALSE(gun.IsFire()) << "a reload stops the owner's fire";
  EXPECT_EQ(shooter->fireEnds, 1);
  // Progress is a percentage: 0.5 s of 0.7 s is about 71, and the bounds leave room for a frame
  // either way. The ammunition must not move before the reload ends.
  b.Frames(30);  // 0.5 s
  EXPECT_TRUE(gun.IsReload());
  EXPECT_EQ(gun.GetMagazine()->CurrentAmmo, 5);
  ASSERT_FALSE(progress.empty());
  EXPECT_GT(progress.back(), 60.0f);
  EXPECT_LT(progress.back(), 80.0f);
  // 43 frames are about 0.717 s, just past the 0.7 s of the reload.
  b.Frames(13);
  EXPECT_FALSE(gun.IsReload());
  EXPECT_EQ(progress.back(), 0.0f) << "the end is reported as 0";
  EXPECT_EQ(gun.GetMagazine()->CurrentAmmo, 17);
  EXPECT_EQ(gun.GetMagazine()->CurrentAmmoTotal, 0);
  const std::size_t reported = progress.size();
  b.Frames(5);
  EXPECT_EQ(progress.size(), reported) << "no reports while not reloading";
}

TEST(GunReload, RefusedWhenFullLeavingStateAndMagazineAloneAndWhenDead) {
  Battle b;
  StillCreature* shooter = b.MakeShooter();
  Gun& gun = *shooter->Gun;
  gun.ChangeGun(MakeWeapon(600));
  gun.Fire(true);
  const StateCreature before = shooter->CurrentState();
  const std::int32_t fullAmmo = gun.GetMagazine()->CurrentAmmo, fullTotal = gun.GetMagazine()->CurrentAmmoTotal;
  // The refusal has to come before the reload stops the fire or touches the state; otherwise a
  // full gun would fall silent for nothing.
  gun.Reload();
  EXPECT_FALSE(gun.IsReload()) << "full magazine";
  EXPECT_TRUE(gun.IsFire());
  EXPECT_EQ(shooter->fireEnds, 0);
  EXPECT_EQ(shooter->CurrentState(), before) << "a full magazine leaves the state alone";
  EXPECT_EQ(gun.GetMagazine()->CurrentAmmo, fullAmmo);
  EXPECT_EQ(gun.GetMagazine()->CurrentAmmoTotal, fullTotal);

  // With 10 of 30 left and a reserve to draw on, a living owner could reload, so only the Dead
  // state is left as the reason to refuse.
  gun.GetMagazine()->Update(10, 90, 30, 120);
  shooter->StateController->SetPastState(StateCreature::Dead);
  gun.Reload();
  EXPECT_FALSE(gun.IsReload()) << "dead owner";
  EXPECT_EQ(shooter->fireEnds, 0);
}

// Serves both magazine tests: one refills the magazine from the reserve, the other adds to the
// reserve and leaves the magazine as it was.
struct RefillCase {
  int current, reserve;
  int afterCurrent, afterReserve;
};

TEST(MagazineRefill, TakesWhatTheReserveHolds) {
  // The refill moves the smaller of the free room and the reserve. From 5 and 100 it moves 25,
  // giving 30 and 75; a full magazine or an empty reserve moves nothing.
  const RefillCase cases[] = {{5, 12, 17, 0}, {5, 100, 30, 75}, {0, 25, 25, 0}, {30, 40, 30, 40}, {5, 0, 5, 0}};
  for (const auto& c : cases) {
    Magazine m(30, 200);
    m.Update(c.current, c.reserve, 30, 200);
    m.ChangeMagazine();
    EXPECT_EQ(m.CurrentAmmo, c.afterCurrent) << c.current << " + " << c.reserve;
    EXPECT_EQ(m.CurrentAmmoTotal, c.afterReserve) << c.current << " + " << c.reserve;
  }
}

TEST(MagazineRefill, TopUpIsCappedAtTheReserveCapacity) {
  // The new reserve is the smaller of reserve + 100 and 200, so 180 ends at 200 and 50 at 150.
  const RefillCase cases[] = {{30, 180, 30, 200}, {30, 50, 30, 150}, {30, 100, 30, 200}, {30, 0, 30, 100}};
  for (const auto& c : cases) {
    Magazine m(30, 200);
    m.Update(c.current, c.reserve, 30, 200);
    // No magazine can report -1, so a missing event fails the comparison. The event has to carry
    // the new counts, not the old ones.
    std::pair<int, int> told{-1, -1};
    ScopedConnection sub(m.EventUpdate.Subscribe([&](int a, int t) { told = {a, t}; }));
    m.TopUpTotalAmmo(100);
    EXPECT_EQ(m.CurrentAmmoTotal, c.afterReserve) << c.reserve;
    EXPECT_EQ(told, std::make_pair(c.afterCurrent, c.afterReserve));
  }
}

TEST(GunAmmunition, EmptyGunAsksForTheSecondWeaponAndKeepsAskingWithoutOne) {
  Battle b;
  StillCreature* shooter = b.MakeShooter();
  auto* second = shooter->Owner().AddComponent<GunTwoReplacer>();
  // The link runs both ways: the shooter finds its second gun, and the second gun knows whose
  // weapon it replaces.
  shooter->gunSecond = second;
  second->ownerGunTwo = shooter;
  shooter->Gun->ChangeGun(MakeWeapon(600));
  // The reserve must be empty too, because a gun with cartridges in reserve reloads and does not
  // ask for a swap.
  shooter->Gun->GetMagazine()->Update(0, 0, 30, 120);
  second->ChangeSecondGun(MakeWeapon(300, WeaponType::Pistol, 12, 3));
  shooter->Gun->Fire(true);
  b.Frames(1);
  EXPECT_EQ(shooter->swapRequests, 1);
  ASSERT_TRUE(shooter->Gun->CurrentWeaponConfig);
  EXPECT_EQ(shooter->Gun->CurrentWeaponConfig->WeaponType, WeaponType::Pistol) << "swapped";
  EXPECT_EQ(shooter->Gun->GetMagazine()->CurrentAmmo, 12);
  EXPECT_TRUE(b.world.FindObjectsOfType<Bullet>().empty()) << "the asking frame fires nothing";

  // This shooter has no second gun, so its request changes nothing and comes again in each of the
  // 3 frames. The gun must not start a reload that has nothing to load.
  StillCreature* lone = b.MakeShooter();
  lone->Gun->ChangeGun(MakeWeapon(600));
  lone->Gun->GetMagazine()->Update(0, 0, 30, 120);
  lone->Gun->Fire(true);
  b.Frames(3);
  EXPECT_EQ(lone->swapRequests, 3) << "every frame";
  EXPECT_FALSE(lone->Gun->IsReload());
}

struct InfiniteCase {
  bool battleWide, local;
  int reserve;
  bool fires, asksSwap;
};

TEST(GunAmmunition, InfiniteAmmunitionFiresFromAnEmptyMagazineWithoutReloading) {
  const InfiniteCase cases[] = {
      {true, false, 50, true, false},
      {false, true, 50, true, false},
      {false, false, 50, false, false},  // an ordinary gun reloads instead
      {false, false, 0, false, true},    // nothing anywhere: an ordinary gun asks for the other weapon
      {false, true, 0, true, false},     // unlimited ammunition fires on with nothing left at all
      {true, false, 0, true, false},
  };
  for (const auto& c : cases) {
    Battle b;
    // The battle-wide switch is static, so each row sets it, false included, and no row inherits
    // the one before.
    InfiniteAmmo::SetBattle(c.battleWide);
    StillCreature* shooter = b.MakeShooter();
    Gun& gun = *shooter->Gun;
    gun.LocalInfiniteAmmo = c.local;
    gun.ChangeGun(MakeWeapon(600));
    gun.GetMagazine()->Update(0, c.reserve, 30, 120);
    gun.Fire(true);
    b.Frames(1);
    SCOPED_TRACE(testing::Message() << "battle " << c.battleWide << " local " << c.local << " reserve " << c.reserve);
    EXPECT_EQ(!b.world.FindObjectsOfType<Bullet>().empty(), c.fires);
    EXPECT_EQ(shooter->swapRequests > 0, c.asksSwap);
    if (c.fires) {
      // At 600 shots per minute, 30 frames hold several more shots, enough to show that the count
      // stays at 0 and does not go negative.
      b.Frames(30);
      EXPECT_FALSE(gun.IsReload());
      EXPECT_EQ(gun.GetMagazine()->CurrentAmmo, 0);
      EXPECT_EQ(gun.GetMagazine()->CurrentAmmoTotal, c.reserve) << "no cartridge is taken";
    } else if (!c.asksSwap) {
      EXPECT_TRUE(gun.IsReload());
    }
  }
}

struct SpreadCase {
  ScatterType scatter;
  int accuracyLevel;
  float bound;  // degrees
};

TEST(GunSpread, StaysWithinTheBoundOfTheScatterClassAndAccuracy) {
  // The bounds fit an angle per scatter step of 4° at level 0 and 3.6° at level 10: one step gives
  // 4 for Exactly, four give 16 for High, and three give 10.8 for Medium.
  const SpreadCase cases[] = {
      {ScatterType::Exactly, 0, 4.0f},  {ScatterType::High, 0, 16.0f}, {ScatterType::Medium, 10, 10.8f},
      {ScatterType::Low, 200, 0.2f},  // the accuracy cap leaves ±0.1° per scatter step
  };
  Battle b;
  ink::GameObject* bullet = b.world.CreateObject("bullet");
  // A turn of 180 about y gives the test something to lose if the spread wrote more than the z
  // angle.
  bullet->GetTransform().SetLocalEulerAngles({0, 180, 0});
  for (const auto& c : cases) {
    GameplayManager::User().UpgradeLevels[1] = c.accuracyLevel;
    float widest = 0;
    // If the angles are spread evenly, a tenth of the draws land in the outer tenth of the range,
    // so 400 draws practically cannot miss it.
    for (int i = 0; i < 400; ++i) {
      // Recline turns the transform and also returns the angles. The same bullet is used for every
      // draw, so the new z has to replace the old one; added up, it would soon leave the bound.
      const ink::Vec3 r = Gun::Recline(bullet->GetTransform(), c.scatter);
      ASSERT_LE(std::abs(r.z), c.bound + 1e-4f) << ToInt(c.scatter) << " level " << c.accuracyLevel;
      EXPECT_EQ(r.y, 180.0f) << "the other angles stay";
      EXPECT_EQ(bullet->GetTransform().LocalEulerAngles().z, r.z);
      widest = std::max(widest, std::abs(r.z));
    }
    EXPECT_GT(widest, c.bound * 0.9f) << "the spread reaches its bound";
  }
}

TEST(GunSpread, AShotgunShotIsOneBulletWithEightTracers) {
  Battle b;
  StillCreature* shooter = b.MakeShooter();
  // The magazine holds 6, and the whole shot costs one cartridge, however many tracers it draws.
  shooter->Gun->ChangeGun(MakeWeapon(60, WeaponType::ShotGun, 6, 4, 2, ScatterType::High));
  shooter->Gun->Fire(true);
  b.Frames(1);
  EXPECT_EQ(b.world.FindObjectsOfType<Bullet>().size(), 1u);
  EXPECT_EQ(b.world.FindObjectsOfType<TracerLine>().size(), 8u);
  EXPECT_EQ(shooter->Gun->GetMagazine()->CurrentAmmo, 5);
}

}  // namespace
}  // namespace inkfront::test
