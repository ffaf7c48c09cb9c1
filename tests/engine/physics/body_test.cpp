/*
 * Runs small physics scenes for a number of frames and checks what bodies and colliders do.
 * Objects are set up through their components, time is advanced, and the outcome is read from
 * three sides: transforms written back by the simulation, messages collected by probes, and point
 * queries. The tests depend on how many frames pass, since contacts, teleports and removals are
 * looked at only after stepping. Expected positions and speeds follow from the sizes, masses and
 * times given in each test.
 */
#include <gtest/gtest.h>

#include "engine/physics/capsule_collider2d.h"
#include "physics_probe.h"

namespace ink {
namespace {

class Bodies : public test::PhysicsTest {
 protected:
  // A floor whose top is at y = 0.
  BoxCollider2D* Floor() {
    // Centred at -0.5 with a height of 1, it fills y from -1 to 0 and x from -20 to 20.
    auto* floor = Wall("Floor", {0, -0.5f}, {40, 1});
    floor->Owner().SetTag("floor");
    return floor;
  }
};

TEST_F(Bodies, FallingBodyLandsOnTheFloorAndReportsItOnce) {
  struct Case {
    const char* name;
    void (*addShape)(GameObject*);
    float restingY;
  };
  // The resting height is half the shape's height above the floor's top at 0: 0.5 for the box and
  // the circle, 0.25 for the capsule lying on its side.
  const Case cases[] = {
      {"box", [](GameObject* o) { o->AddComponent<BoxCollider2D>()->SetSize({1, 1}); }, 0.5f},
      {"circle", [](GameObject* o) { o->AddComponent<CircleCollider2D>()->SetRadius(0.5f); }, 0.5f},
      // Three fixtures touching the floor together are one collision.
      {"horizontal capsule", [](GameObject* o) {
         auto* c = o->AddComponent<CapsuleCollider2D>();
         c->SetSize({2, 0.5f});
         c->SetDirection(CapsuleDirection::Horizontal);
       }, 0.25f},
  };
  for (const Case& c : cases) {
    // Each shape gets a world of its own, so probes start without messages and no earlier body is
    // in the way.
    World w;
    w.AddSystem(std::make_unique<PhysicsWorld>());
    GameObject* floor = w.CreateObject("Floor");
    floor->SetTag("floor");
    floor->GetTransform().SetPosition({0, -0.5f, 0});
    auto& floorProbe = *floor->AddComponent<test::PhysicsProbe>();
    floor->AddComponent<BoxCollider2D>()->SetSize({40, 1});
    GameObject* body = w.CreateObject("Body");
    body->GetTransform().SetPosition({0, 3, 0});
    auto& probe = *body->AddComponent<test::PhysicsProbe>();
    auto* rb = body->AddComponent<Rigidbody2D>();
    // Keeps the body level; a tilted box or capsule would rest at another height.
    rb->SetFreezeRotation(true);
    c.addShape(body);
    // Two seconds of simulated time, enough to fall from 3 and settle.
    for (int i = 0; i < 120; ++i) w.Tick(1 / 60.f);

    ASSERT_EQ(probe.Count("collision", "Floor"), 1) << c.name;
    const Collision2D& hit = probe.messages[0].collision;
    EXPECT_TRUE(hit.gameObject->CompareTag("floor")) << c.name;
    // The floor has no Rigidbody2D, so the body's report carries null; the floor's own report,
    // checked below, carries the body's.
    EXPECT_EQ(hit.rigidbody, nullptr) << c.name;
    EXPECT_NEAR(hit.normal.y, 1, 1e-3) << c.name;           // from the floor towards the body
    EXPECT_LT(hit.relativeVelocity.y, -5) << c.name;        // fell about 3 units: ~7.5 units/s
    EXPECT_NEAR(hit.point.y, 0, 0.05) << c.name;
    ASSERT_EQ(floorProbe.Count("collision", "Body"), 1) << c.name;
    // Each side gets the normal pointing towards itself, so the floor sees the opposite sign.
    EXPECT_NEAR(floorProbe.messages[0].collision.normal.y, -1, 1e-3) << c.name;
    EXPECT_EQ(floorProbe.messages[0].collision.rigidbody, rb) << c.name;
    EXPECT_NEAR(body->GetTransform().Position().y, c.restingY, 0.02) << c.name;  // written back
  }
}

TEST_F(Bodies, GravityScaleAndTriggerChangeAtRunTime) {
  BoxCollider2D* floor = Floor();
  Rigidbody2D* rb = Ball("Ball", {0, 2}, BodyType::Dynamic, false);
  rb->SetGravityScale(0);
  Frames(30);
  // Without gravity the ball has to hover where it was placed, so the later fall is due to the new
  // scale alone.
  EXPECT_NEAR(rb->Owner().GetTransform().Position().y, 2, 1e-4);

  rb->SetGravityScale(1);
  Frames(60);
  EXPECT_NEAR(rb->Owner().GetTransform().Position().y, 0.25f, 0.02);  // resting on the floor
  EXPECT_EQ(ProbeOf(rb).Count("collision", "Floor"), 1);

  floor->SetTrigger(true);  // the floor lets go: the ball falls into it as a trigger
  Frames(30);
  // Past the middle of the floor, yet still before the exit message is checked for.
  EXPECT_LT(rb->Owner().GetTransform().Position().y, -0.5f);
  EXPECT_EQ(ProbeOf(floor).Count("enter", "Ball"), 1);
  // Still the one landing from before: passing through a trigger adds no collision.
  EXPECT_EQ(ProbeOf(rb).Count("collision", "Floor"), 1);

  Frames(60);  // out through the bottom
  EXPECT_LT(rb->Owner().GetTransform().Position().y, -2);
  EXPECT_EQ(ProbeOf(floor).Count("exit", "Ball"), 1);
}

TEST_F(Bodies, VelocityImpulseForceAndMass) {
  auto* world0 = &physics;
  // With gravity off, velocities come only from the impulses and forces applied here.
  world0->SetGravity({0, 0});
  Rigidbody2D* a = Ball("A", {0, 0}, BodyType::Dynamic, false);
  Rigidbody2D* b = Ball("B", {0, 5}, BodyType::Dynamic, false);
  a->SetMass(2);
  b->SetMass(4);
  EXPECT_FLOAT_EQ(a->Mass(), 2);
  a->AddImpulse({4, 0});  // Δv = 4 / 2
  b->AddImpulse({4, 0});  // Δv = 4 / 4
  // Read without a frame in between, as an impulse changes the velocity at once, whereas the force
  // further down needs a step to act.
  EXPECT_NEAR(a->Velocity().x, 2, 1e-4);
  EXPECT_NEAR(b->Velocity().x, 1, 1e-4);
  a->SetVelocity({0, 0});
  Frames(1);  // one fixed step of 0.02 s under a force of 100: Δv = 100 * 0.02 / 2 = 1
  a->AddForce({100, 0});
  Frames(2);
  EXPECT_NEAR(a->Velocity().x, 1, 1e-3);

  Rigidbody2D* k = Ball("K", {0, -5}, BodyType::Kinematic, false);
  k->AddImpulse({10, 0});  // kinematic bodies ignore forces
  EXPECT_FLOAT_EQ(k->Velocity().x, 0);
}

TEST_F(Bodies, TransformMovesTeleportBodiesAndChildrenFollowTheirBody) {
  physics.SetGravity({0, 0});
  Rigidbody2D* rb = Ball("Body", {0, 0}, BodyType::Dynamic, false);
  GameObject* arm = world.CreateObject("Arm", &rb->Owner());
  arm->GetTransform().SetLocalPosition({1, 0, 0});
  auto* hand = arm->AddComponent<CircleCollider2D>();
  hand->SetRadius(0.1f);
  hand->SetTrigger(true);  // weighs nothing: the body turns about its own origin
  rb->SetAngularVelocity(90);
  Frames(6);  // 5 steps: 0.1 s at 90°/s
  EXPECT_NEAR(rb->Owner().GetTransform().EulerAngles().z, 9, 0.05);
  // After 9 degrees the hand, one unit out, stands at about (0.988, 0.156). The collider's centre
  // and the arm's transform are checked separately, as they could drift apart.
  EXPECT_NEAR(hand->WorldCenter().x, std::cos(9 * kDegToRad), 1e-3);
  EXPECT_NEAR(arm->GetTransform().Position().y, std::sin(9 * kDegToRad), 1e-3);

  rb->Owner().GetTransform().SetPosition({10, 10, 0});
  rb->Owner().GetTransform().SetEulerAngles({0, 0, 0});
  // Stops the spin, which would otherwise carry the hand away from (11, 10) during the frames that
  // follow.
  rb->SetAngularVelocity(0);
  Frames(2);
  // Reads the body's position and not the transform's, to show that the move reached the
  // simulation.
  EXPECT_NEAR(rb->Position().x, 10, 1e-4);
  EXPECT_NEAR(hand->WorldCenter().x, 11, 1e-3);
  EXPECT_EQ(physics.PickAt({11, 10}), hand);
}

TEST_F(Bodies, RemovingTheRigidbodyLeavesItsCollidersStatic) {
  Rigidbody2D* rb = Ball("Ball", {0, 5}, BodyType::Dynamic, false);
  auto* circle = rb->Owner().GetComponent<CircleCollider2D>();
  // Removes only the component; the object and its circle stay. From here on the test goes through
  // the circle and no longer touches rb.
  Destroy(rb);
  Frames(30);
  EXPECT_TRUE(circle->IsLive());
  EXPECT_EQ(circle->AttachedRigidbody(), nullptr);
  // Still at its starting height after 30 frames, so gravity no longer acts on it.
  EXPECT_NEAR(circle->Owner().GetTransform().Position().y, 5, 1e-4);
  EXPECT_EQ(physics.PickAt({0, 5}), circle);
}

TEST_F(Bodies, StaticCollidersFollowTheirOwnTransformsWhileOthersLeave) {
  std::vector<BoxCollider2D*> walls;
  // Unit walls centred at x = 0, 2, 4 and 6, so there is a gap between neighbours and each centre
  // hits one wall at most.
  for (int i = 0; i < 4; ++i) walls.push_back(Wall("Wall" + std::to_string(i), {static_cast<float>(i) * 2, 0}, {1, 1}));
  // Removing a wall from the middle tests that the remaining ones are still matched with their own
  // transforms.
  Destroy(&walls[1]->Owner());
  Frames(1);
  walls[3]->Owner().GetTransform().SetPosition({20, 5, 0});  // only these two move
  walls[0]->Owner().GetTransform().SetPosition({-20, 5, 0});
  Frames(1);
  EXPECT_EQ(physics.PickAt({20, 5}), walls[3]);
  EXPECT_EQ(physics.PickAt({-20, 5}), walls[0]);
  EXPECT_EQ(physics.PickAt({4, 0}), walls[2]);
  // The old place of the wall that moved, followed by that of the destroyed one: neither may still
  // answer.
  EXPECT_EQ(physics.PickAt({6, 0}), nullptr);
  EXPECT_EQ(physics.PickAt({2, 0}), nullptr);
}

TEST_F(Bodies, ScaleAppliesToShapes) {
  struct Case {
    const char* name;
    Vec3 scale;
    Vec2 inside, outside;
  };
  // The unscaled box reaches 0.5 from its centre. Doubled it reaches 1, so 0.9 is inside and 1.1
  // outside; tripled in x it reaches 1.5 there but still 0.5 in y. A negative scale must leave a
  // solid shape of the same size.
  const Case cases[] = {
      {"box doubled", {2, 2, 1}, {0.9f, 0.9f}, {1.1f, 0}},
      {"box stretched in x", {3, 1, 1}, {1.4f, 0}, {0, 0.6f}},
      {"box mirrored", {-1, 1, 1}, {0.4f, 0.4f}, {0.6f, 0}},
  };
  for (const Case& c : cases) {
    World w;
    auto& p = *w.AddSystem(std::make_unique<PhysicsWorld>());
    GameObject* o = w.CreateObject("Box");
    o->GetTransform().SetLocalScale(c.scale);
    auto* box = o->AddComponent<BoxCollider2D>();  // 1 × 1
    // No tick has run yet, so the shape must already exist at its scaled size when it is queried.
    EXPECT_TRUE(box->OverlapPoint(c.inside)) << c.name;
    EXPECT_FALSE(box->OverlapPoint(c.outside)) << c.name;
    EXPECT_EQ(p.PickAt(c.inside), box) << c.name;
  }
}

}  // namespace
}  // namespace ink
