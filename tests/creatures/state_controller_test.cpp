/*
 * Checks how requested states turn into skeleton animations. Body states play on track 0 and
 * reload plays over them on track 1, while PastState holds the last state recorded. Tests request
 * a state, run frames where time matters, and compare track entries by pointer to tell an
 * animation that was kept from one that was restarted.
 */
#include <gtest/gtest.h>

#include "core/constants.h"

#include "creatures/creature_fixture.h"
#include "engine/skeleton/animation_state.h"
#include "weapons/gun.h"

namespace inkfront {
namespace {

using test::CreatureWorld;
using test::Dummy;

// The members depend on their order: the dummy is made in w, and sc refers to the dummy's
// controller.
struct Figure {
  CreatureWorld w;
  Dummy* d = w.MakeDummy({0, 0, 0}, 10, 10, /*skeleton=*/true);
  StateController& sc = *d->StateController;
  ink::TrackEntry* Track(int t) { return d->SkeletonAnimation->GetCurrent(t); }
  void Frames(int n) { w.Frames(n); }
};

TEST(StateController, LoopingStatesAreKeptAndFollowTheSpeed) {
  Figure f;
  f.d->Speed = 2;
  f.sc.ChangeState(StateCreature::Walk);
  ink::TrackEntry* walk = f.Track(0);
  ASSERT_TRUE(walk);
  EXPECT_EQ(walk->AnimationName(), "walk");
  // Speed 2 × 0.8 = 1.6; after the change to speed 3 it becomes 2.4.
  EXPECT_FLOAT_EQ(walk->TimeScale(), 1.6f);
  f.Frames(5);
  f.d->Speed = 3;
  f.sc.ChangeState(StateCreature::Walk);
  EXPECT_EQ(f.Track(0), walk) << "an animation already playing is not restarted";
  EXPECT_FLOAT_EQ(walk->TimeScale(), 2.4f) << "its time scale follows the owner's speed";

  f.sc.ChangeState(StateCreature::Run);
  ink::TrackEntry* run = f.Track(0);
  EXPECT_EQ(run->AnimationName(), "run");
  // The first request starts run at 0.4 although the speed is already 3; the speed is applied only
  // from the second request.
  EXPECT_FLOAT_EQ(run->TimeScale(), 0.4f);
  f.sc.ChangeState(StateCreature::Run);
  EXPECT_FLOAT_EQ(run->TimeScale(), 2.4f) << "requested again, run follows Speed × 0.8 from then on";
  EXPECT_EQ(f.Track(0), run);
}

TEST(StateController, OverlaysRestartOnTrackOneAndLeaveTheBodyAlone) {
  Figure f;
  f.sc.ChangeState(StateCreature::Idle);
  ink::TrackEntry* idle = f.Track(0);
  f.sc.ChangeState(StateCreature::Reload);
  ink::TrackEntry* first = f.Track(1);
  ASSERT_TRUE(first);
  // Moves the first reload off its start, so a track time of 0 afterwards can only come from a new
  // entry.
  f.Frames(3);
  f.sc.ChangeState(StateCreature::Reload);
  EXPECT_NE(f.Track(1), first) << "no keep: a second reload restarts";
  EXPECT_EQ(f.Track(1)->TrackTime(), 0);
  EXPECT_EQ(f.Track(0), idle);
  EXPECT_EQ(f.sc.PastState(), StateCreature::Reload);
}

TEST(StateController, ReloadStretchesOverTheGunsReloadTime) {
  CreatureWorld w;
  Player* p = w.MakePlayer({0, 0, 0});
  // A copy, so the changed reload time does not reach the shared definition.
  auto weapon = std::make_shared<WeaponSO>(*p->Gun->CurrentWeaponConfig);
  weapon->TimeReload = 3.0f / 0.7f;  // the gun's reload is 7/10 of the definition's: 3 s
  p->Gun->ChangeGun(weapon);
  ASSERT_NEAR(p->Gun->TimeReload(), 3.0f, 1e-4f);
  p->StateController->ChangeState(StateCreature::Reload);
  // At scale 0.5, the 3 s reload plays 1.5 s of animation.
  EXPECT_NEAR(p->SkeletonAnimation->GetCurrent(1)->TimeScale(), 0.5f, 1e-4f);
}

TEST(StateController, AJumpReturnsToIdleUnlessItWasReplaced) {
  {
    Figure f;
    f.sc.ChangeState(StateCreature::Jump);
    ASSERT_EQ(f.Track(0)->AnimationName(), "jump");
    f.Frames(120);
    EXPECT_EQ(f.sc.PastState(), StateCreature::Idle);
    EXPECT_EQ(f.Track(0)->AnimationName(), "idle");
  }
  {
    Figure f;
    f.sc.ChangeState(StateCreature::Jump);
    f.Frames(2);
    f.sc.ChangeState(StateCreature::Walk);
    // As long a wait as in the first block, so a handler left over from the jump would have had
    // time to force Idle.
    f.Frames(120);
    EXPECT_EQ(f.sc.PastState(), StateCreature::Walk) << "the replaced jump's handler never fires";
  }
}

TEST(StateController, WithoutASkeletonNothingIsRecorded) {
  CreatureWorld w;
  Dummy* d = w.MakeDummy({0, 0, 0}, 10, 10, /*skeleton=*/false);
  d->StateController->ChangeState(StateCreature::Run);
  // Still the initial Idle: the request for Run leaves no trace.
  EXPECT_EQ(d->StateController->PastState(), StateCreature::Idle);
}

TEST(StateController, DeathShowsTheDefaultSkinAndReloadAnimationsByFamily) {
  Figure f;
  // A weapon skin is put on first, so the switch to the default on death is a visible change.
  ASSERT_TRUE(f.d->SkeletonAnimation->SetSkin("Weapons/Rifles"));
  ASSERT_EQ(f.d->SkeletonAnimation->GetSkeleton().CurrentSkin().Name(), "Weapons/Rifles");
  f.sc.ChangeState(StateCreature::Dead);
  EXPECT_EQ(f.sc.PastState(), StateCreature::Dead);
  EXPECT_EQ(f.d->SkeletonAnimation->GetSkeleton().CurrentSkin().Name(), Constants::DEFAUlT);
  EXPECT_EQ(StateController::ReloadAnimation(WeaponType::ShotGun), "reloading-shotgun1");
  EXPECT_EQ(StateController::ReloadAnimation(WeaponType::Bullpup), "reloading-bullpup");
}

}  // namespace
}  // namespace inkfront
