// The component in a world: it advances on game time in LateUpdate, mirrors with its transform,
// and is drawn by the world's render system in its fill colour.
#include <gtest/gtest.h>

#include "engine/object/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/render_target.h"
#include "engine/skeleton/skeleton_animation.h"

namespace ink {
namespace {

TEST(Figure, AdvancesOnGameTimeAndMirrorsWithItsTransform) {
  World world;
  GameObject* soldier = world.CreateObject("Soldier");
  auto* figure = soldier->AddComponent<SkeletonAnimation>();
  figure->SetSkeleton("Skeletons/stickman");
  TrackEntry* walk = figure->SetAnimation(0, "walk", true);
  // Half speed: a tick of 0.1 s moves the track by 0.1 * 0.5 = 0.05 s.
  world.GetClock().timeScale = 0.5f;
  world.Tick(0.1f);
  EXPECT_NEAR(walk->TrackTime(), 0.05f, 1e-5f);

  soldier->GetTransform().SetPosition({3, 0, 0});
  // Posed again after each change to the transform or the flip, so the bone is read where the
  // figure stands now.
  figure->Pose();
  const Vec2 hand = *figure->BoneWorldPosition("hand-r");
  soldier->GetTransform().SetLocalScale({-1, 1, 1});
  figure->Pose();
  const Vec2 mirrored = *figure->BoneWorldPosition("hand-r");
  // The mirror line runs through the soldier at x = 3, not through the world's origin: a hand at
  // 3.4 would go to 2.6.
  EXPECT_NEAR(mirrored.x - 3, -(hand.x - 3), 1e-4f);
  EXPECT_NEAR(mirrored.y, hand.y, 1e-4f);
  // The scale goes back to 1 first, as a negative scale and FlipX together would cancel out.
  soldier->GetTransform().SetLocalScale({1, 1, 1});
  figure->SetFlipX(true);
  figure->Pose();
  EXPECT_NEAR(figure->BoneWorldPosition("hand-r")->x, mirrored.x, 1e-4f);
  // An unknown bone gives an empty optional, so the dereferences above are valid only for bones
  // the skeleton has.
  EXPECT_FALSE(figure->BoneWorldPosition("tail").has_value());
}

TEST(Figure, StandsOnTheGroundAboutTwoUnitsTall) {
  SkeletonAnimation figure;
  figure.SetSkeleton("Skeletons/stickman");
  const Vec2 head = *figure.BoneWorldPosition("head");
  EXPECT_GT(head.y, 1.5f);
  // 0.34 allows for the part of the head above its bone, so the bone itself must lie between 1.5
  // and 1.76.
  EXPECT_LT(head.y + 0.34f, 2.1f);
  for (const char* foot : {"foot-l", "foot-r"}) EXPECT_NEAR(figure.BoneWorldPosition(foot)->y, 0.04f, 0.02f) << foot;
}

TEST(Figure, RenderSystemDrawsItInTheFillColour) {
  auto target = HeadlessTarget::Create(200, 200, HeadlessPath::Software);
  ASSERT_TRUE(target);
  World world;
  RenderSystem& render = RenderSystem::Of(world);
  render.SetTarget(target->Renderer(), 200, 200);
  GameObject* eye = world.CreateObject("Camera");
  eye->SetTag("MainCamera");
  eye->GetTransform().SetPosition({0, 1, -10});
  eye->AddComponent<Camera>()->orthographicSize = 1.5f;
  auto* figure = world.CreateObject("Soldier")->AddComponent<SkeletonAnimation>();
  figure->SetSkeleton("Skeletons/stickman");
  figure->SetFillColor({0.9f, 0.1f, 0.1f, 1});
  // The tick poses the figure in LateUpdate, so it has to come before DrawFrame.
  world.Tick(1.0f / 60);
  render.DrawFrame();
  const Vec2 head = *figure->BoneWorldPosition("head") + Vec2{0, 0.17f};
  // Must repeat the camera object's position and orthographicSize and the target's size, or the
  // pixel read would not be the one the head was drawn on.
  const Vec2 screen = Camera2D({0, 1}, 1.5f, 200, 200).WorldToScreen(head);
  const Pixel p = target->ReadPixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
  // The fill is about 230 red and 26 green out of 255; the limits leave room for rounding and
  // blending.
  EXPECT_GT(p.r, 180);
  EXPECT_LT(p.g, 80);
  render.SetTarget(nullptr, 0, 0);
}

}  // namespace
}  // namespace ink
