// A dead figure thrown above a floor comes to rest lying on it, its parts never tangled together.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include "engine/object/world.h"
#include "engine/skeleton/ragdoll.h"
#include "engine/skeleton/skeleton_animation.h"

namespace ink {
namespace {

struct Drop {
  bool flipped;
  Vec2 velocity;
};

class RagdollDrop : public ::testing::TestWithParam<Drop> {};

TEST_P(RagdollDrop, LandsLyingOnTheFloor) {
  const Drop c = GetParam();
  b2World physics({0, -9.81f});
  b2BodyDef floorDef;
  b2Body* floor = physics.CreateBody(&floorDef);
  b2PolygonShape ground;
  ground.SetAsBox(50, 1, {0, -1}, 0);  // top at y = 0
  floor->CreateFixture(&ground, 0);

  World world;
  GameObject* soldier = world.CreateObject("Soldier");
  soldier->GetTransform().SetPosition({0, 1.0f, 0});
  auto* figure = soldier->AddComponent<SkeletonAnimation>();
  figure->SetSkeleton("Skeletons/stickman");
  figure->SetFlipX(c.flipped);
  figure->SetAnimation(0, "run", true);
  figure->Advance(0.2f);
  Ragdoll* doll = Ragdoll::Create(*figure, physics, c.velocity);
  ASSERT_NE(doll, nullptr);
  EXPECT_EQ(doll->Bodies().size(), 10u);  // torso, head, two arms and two legs of two parts each
  for (int step = 0; step < 150; ++step) physics.Step(0.02f, 8, 3);  // 3 s
  world.Tick(0.02f);

  for (b2Body* body : doll->Bodies()) {
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
      const b2AABB box = f->GetAABB(0);
      EXPECT_GT(box.lowerBound.y, -0.03f);  // on the floor, not sunk into it
    }
    EXPECT_LT(body->GetPosition().y, 0.6f);  // lying, not standing or sitting
  }
  // The drawn figure follows the bodies: its head is where the head body is.
  const b2Vec2 head = doll->BodyOf(figure->GetSkeleton().FindBone("head"))->GetPosition();
  EXPECT_NEAR(figure->BoneWorldPosition("head")->x, head.x, 1e-3f);
  EXPECT_NEAR(figure->BoneWorldPosition("head")->y, head.y, 1e-3f);
  EXPECT_LT(figure->BoneWorldPosition("spine")->y, 0.6f);
  // Parts are in their own category and never collide with one another.
  for (b2Contact* contact = physics.GetContactList(); contact; contact = contact->GetNext()) {
    if (!contact->IsTouching()) continue;
    EXPECT_TRUE(contact->GetFixtureA()->GetBody() == floor || contact->GetFixtureB()->GetBody() == floor);
  }
}

INSTANTIATE_TEST_SUITE_P(Throws, RagdollDrop,
                         ::testing::Values(Drop{false, {0, 0}}, Drop{false, {-4, 3}}, Drop{true, {5, 1}}, Drop{true, {-2, 6}}));

}  // namespace
}  // namespace ink
