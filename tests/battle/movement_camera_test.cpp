/*
 * Checks the border pass that drives creatures, the camera that follows the player, and the arrows
 * that point at a target. Each case builds its own world. The border tests call MovePass directly
 * and compare positions and move counts, so no frames are needed; the camera and arrow tests run
 * frames and read the state left behind. A CustomBorder feeds into the same pass by overwriting
 * the driver's borders when it is enabled.
 */
#include <gtest/gtest.h>

#include "battle/arrow_manager.h"
#include "battle/camera_observer.h"
#include "battle/custom_border.h"
#include "creatures/creature_fixture.h"

namespace inkfront {
namespace {

using test::CreatureWorld;
using test::Dummy;

TEST(GameplayMovement, CreaturesOutsideTheBordersArePutBackAndDrivenNextPass) {
  struct Case {
    float x;
    int movesAfterFirstPass;
    float xAfterFirstPass;
  };
  const Case cases[] = {
      {-33.5f - 10, 0, -33.5f},  // outside: not driven, put on the border at height 0
      {-33.5f, 1, -33.5f},       // exactly on a border: driven
      {42.7f + 1, 0, 42.7f},
      {0, 1, 0},
  };
  for (const auto& c : cases) {
    CreatureWorld w;
    // Starts at height 3, so a later 0 shows that being put back also resets the height.
    Dummy* d = w.MakeDummy({c.x, 3, 0}, 1, 1);
    w.movement->MovePass();
    EXPECT_EQ(d->moves, c.movesAfterFirstPass) << c.x;
    EXPECT_FLOAT_EQ(d->GetTransform().Position().x, c.xAfterFirstPass) << c.x;
    if (c.movesAfterFirstPass == 0) {
      EXPECT_FLOAT_EQ(d->GetTransform().Position().y, 0) << c.x;
    }
    w.movement->MovePass();
    EXPECT_EQ(d->moves, c.movesAfterFirstPass + 1) << "driven from the pass after: " << c.x;
  }
}

TEST(GameplayMovement, ThePlayerMayHaveItsOwnBorders) {
  CreatureWorld w;
  Player* p = w.MakePlayer({10, 0, 0});
  Dummy* d = w.MakeDummy({10, 0, 0}, 1, 1);
  w.movement->CustomPlayerBorder = true;
  // These limits bind the player alone: from 10 it is put back to 5, while the dummy at 10 is
  // inside the general borders and is driven.
  w.movement->leftBorderPlayer = -5;
  w.movement->rightBorderPlayer = 5;
  w.movement->MovePass();
  EXPECT_FLOAT_EQ(p->GetTransform().Position().x, 5);
  EXPECT_FLOAT_EQ(d->GetTransform().Position().x, 10);
  EXPECT_EQ(d->moves, 1);
}

TEST(GameplayMovement, ACreatureKilledDuringThePassIsNotTouchedAgain) {
  CreatureWorld w;
  Dummy* killer = w.MakeDummy({0, 0, 0}, 1, 1);
  Dummy* victim = w.MakeDummy({50, 0, 0}, 0, 1);  // outside the border
  Dummy* after = w.MakeDummy({1, 0, 0}, 1, 1);
  // Runs inside MovePass and removes the victim before its turn, since the killer was made first.
  // If the pass still handled it, it would move from 50 to the right border at 42.7.
  killer->onMove = [victim] {
    DamagerArgs bite;
    bite.Damage = 100;
    victim->ApplyDamage(bite);
  };
  w.movement->MovePass();
  EXPECT_EQ(victim->CurrentState(), StateCreature::Dead);
  EXPECT_FLOAT_EQ(victim->GetTransform().Position().x, 50) << "a creature removed mid-pass is left where it is";
  EXPECT_EQ(after->moves, 1) << "the rest of the pass goes on";
  EXPECT_EQ(w.movement->Movables().size(), 2u);
}

TEST(GameplayMovement, ACustomBorderReplacesTheDriversBorders) {
  CreatureWorld w;
  auto* border = w.world.CreateObject("Border")->AddComponent<CustomBorder>();
  // The borders are passed on when the component is enabled, so it is switched off while they are
  // set.
  border->SetEnabled(false);
  border->leftBorder = -3;
  border->rightBorder = 3;
  border->SetEnabled(true);
  EXPECT_FLOAT_EQ(w.movement->leftBorder, -3);
  EXPECT_FLOAT_EQ(w.movement->rightBorder, 3);
}

TEST(CameraObserver, FollowsTheNewestPlayersAnchor) {
  CreatureWorld w;
  ink::GameObject* cam = w.world.CreateObject("Camera");
  auto* observer = cam->AddComponent<CameraObserver>();
  observer->offsetCamera = 0.5f;
  observer->XOfffset = 1;
  Dummy* other = w.MakeDummy({-4, 0, 0}, 1, 1);
  w.Frames(2);
  EXPECT_FALSE(observer->target) << "only a player is followed";
  Player* first = w.MakePlayer({2, 0, 0});
  w.Frames(2);
  ASSERT_EQ(observer->target.Get(), first->Child(6));
  ink::Vec3 anchor = first->Child(6)->GetTransform().Position();
  ink::Vec3 at = cam->GetTransform().Position();
  EXPECT_FLOAT_EQ(at.x, anchor.x + 1);
  EXPECT_FLOAT_EQ(at.y, anchor.y - 0.5f);
  EXPECT_FLOAT_EQ(at.z, -10);
  Player* second = w.MakePlayer({8, 0, 0});
  w.Frames(2);
  EXPECT_EQ(observer->target.Get(), second->Child(6));
  // The second player is still there, so after this the camera must not pick it up again by
  // itself.
  observer->Deattach(nullptr);
  w.Frames(1);
  EXPECT_FALSE(observer->target);
  (void)other;
}

TEST(ArrowManager, ArrowsPointToTheTargetAndHideWhenClose) {
  struct Case {
    float targetX, targetY;
    bool left, right;
  };
  // The distance counts height too: 20 straight above is beyond 5 and has no side, so both arrows
  // show, while 2 is within 5 and hides both.
  const Case cases[] = {
      {20, 0, false, true},   // target to the right
      {-20, 0, true, false},  // to the left
      {0, 20, true, true},    // same x, far: both show
      {2, 0, false, false},   // within the hiding distance
  };
  for (const auto& c : cases) {
    CreatureWorld w;
    auto* arrows = w.world.CreateObject("Arrows")->AddComponent<ArrowManager>();
    arrows->leftArrow = w.world.CreateObject("Left");
    arrows->rightArrow = w.world.CreateObject("Right");
    arrows->_distanceHidingArrows = 5;
    arrows->targetFrom = w.world.CreateObject("From");
    arrows->targetTo = w.world.CreateObject("To");
    arrows->targetTo->GetTransform().SetPosition({c.targetX, c.targetY, 0});
    w.Frames(1);
    EXPECT_EQ(arrows->leftArrow->ActiveSelf(), c.left) << c.targetX << "," << c.targetY;
    EXPECT_EQ(arrows->rightArrow->ActiveSelf(), c.right) << c.targetX << "," << c.targetY;
  }
}

}  // namespace
}  // namespace inkfront
