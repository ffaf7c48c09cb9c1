// Bones in skeleton space: children follow their parents, mirroring, and tracks layering.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_test_support.h"

namespace ink {
namespace {

struct ChainCase {
  float upperRotation;  // degrees, local
  bool flip;
  Vec2 lowerStart;      // expected start of "lower" (the end of "upper")
  float lowerAngle;     // expected world angle of "lower", degrees
};

class ChainPose : public ::testing::TestWithParam<ChainCase> {};

TEST_P(ChainPose, ChildFollowsParentRotationAndMirror) {
  const ChainCase c = GetParam();
  Skeleton skeleton(test::Arm());
  skeleton.SetFlipX(c.flip);
  const int upper = skeleton.FindBone("upper"), lower = skeleton.FindBone("lower");
  skeleton.Locals()[static_cast<std::size_t>(upper)].rotation = c.upperRotation;
  skeleton.Locals()[static_cast<std::size_t>(lower)].rotation = 90;  // bent a right angle at the joint
  skeleton.UpdateWorld();
  EXPECT_NEAR(skeleton.BonePosition(lower).x, c.lowerStart.x, 1e-5f);
  EXPECT_NEAR(skeleton.BonePosition(lower).y, c.lowerStart.y, 1e-5f);
  EXPECT_NEAR(std::remainder(skeleton.BoneAngle(lower) - c.lowerAngle, 360.0f), 0, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Rotations, ChainPose,
                         ::testing::Values(ChainCase{0, false, {1, 0}, 90}, ChainCase{90, false, {0, 1}, 180},
                                           ChainCase{-45, false, {0.70710678f, -0.70710678f}, 45},
                                           ChainCase{180, false, {-1, 0}, -90},
                                           // Mirrored: x negated, angles reflected (180 - a).
                                           ChainCase{0, true, {-1, 0}, 90}, ChainCase{-45, true, {-0.70710678f, -0.70710678f}, 135}));

// Track 1 takes over exactly the bones it keys; everything else keeps track 0's pose.
TEST(Tracks, UpperTrackOverridesOnlyItsBones) {
  auto data = test::Stickman();
  Skeleton walking(data), layered(data), shootingOnly(data);
  AnimationState walk(data), both(data), shoot(data);
  walk.SetAnimation(0, "walk", true);
  both.SetAnimation(0, "walk", true);
  both.SetAnimation(1, "shoot", false);
  shoot.SetAnimation(1, "shoot", false);
  for (AnimationState* s : {&walk, &both, &shoot}) s->Update(0.05f);
  walk.Apply(walking);
  both.Apply(layered);
  shoot.Apply(shootingOnly);

  const Animation& overlay = *data->FindAnimation("shoot");
  int overridden = 0;
  for (std::size_t b = 0; b < data->Bones().size(); ++b) {
    const Skeleton& expected = overlay.Keys(static_cast<int>(b)) ? shootingOnly : walking;
    overridden += overlay.Keys(static_cast<int>(b));
    EXPECT_FLOAT_EQ(layered.Locals()[b].rotation, expected.Locals()[b].rotation) << data->Bones()[b].name;
    EXPECT_EQ(layered.Locals()[b].position, expected.Locals()[b].position) << data->Bones()[b].name;
  }
  EXPECT_GT(overridden, 0);
  EXPECT_FALSE(overlay.Keys(data->FindBone("thigh-r")));
}

}  // namespace
}  // namespace ink
