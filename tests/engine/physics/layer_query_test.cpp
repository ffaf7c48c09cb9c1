/*
 * Checks which colliders may meet or be found, first by layer and then by position. The pair tests
 * switch layers or the collision matrix and let frames run, because the enter and exit counts on
 * the probes change only as the world ticks. The query tests call picking, ray casts and overlaps
 * directly on the physics world without ticking first, and their expected results follow from the
 * wall rectangles and layer masks.
 */
#include <gtest/gtest.h>

#include "engine/object/layers.h"
#include "physics_probe.h"

namespace ink {
namespace {

class LayersAndQueries : public test::PhysicsTest {
 protected:
  // Two overlapping trigger movers on the given layers.
  std::pair<Rigidbody2D*, Rigidbody2D*> Pair(int layerA, int layerB) {
    // The centres are 0.1 apart and Ball's default radius is 0.25, so the circles overlap from the
    // start and only the layers decide whether they meet. The layers are set after the colliders
    // exist.
    Rigidbody2D* a = Ball("A", {0, 0}, BodyType::Kinematic, true);
    Rigidbody2D* b = Ball("B", {0.1f, 0}, BodyType::Kinematic, true);
    a->Owner().SetLayer(layerA);
    b->Owner().SetLayer(layerB);
    return {a, b};
  }
};

TEST_F(LayersAndQueries, MatrixFiltersPairs) {
  struct Case {
    const char* name;
    int layerA, layerB;
    std::vector<std::pair<int, int>> ignored;
    bool meet;
  };
  const std::vector<Case> cases = {
      {"all layers meet by default", 8, 9, {}, true},
      {"ignored pair", 8, 9, {{8, 9}}, false},
      {"ignored the other way round", 9, 8, {{8, 9}}, false},
      {"a layer ignoring itself", 8, 8, {{8, 8}}, false},
      {"another pair ignored", 8, 9, {{8, 10}}, true},
      {"layers past Box2D's 16 filter bits", 20, 31, {{20, 31}}, false},
      {"high layers meet by default", 20, 31, {}, true},
  };
  for (const Case& c : cases) {
    World w;
    auto& p = *w.AddSystem(std::make_unique<PhysicsWorld>());
    for (auto [x, y] : c.ignored) p.SetLayerCollision(x, y, false);
    // The query has the opposite sense to SetLayerCollision: passing false there makes this return
    // true. Since {8, 9} is also asked as 9, 8, the matrix has to be symmetric.
    EXPECT_EQ(p.GetIgnoreLayerCollision(c.layerA, c.layerB), !c.meet) << c.name;
    auto make = [&w](const char* name, float x, int layer) {
      GameObject* o = w.CreateObject(name);
      // Here the layer is set before any collider is added, the reverse of the order in Pair.
      o->SetLayer(layer);
      o->GetTransform().SetPosition({x, 0, 0});
      auto* probe = o->AddComponent<test::PhysicsProbe>();
      o->AddComponent<Rigidbody2D>()->SetBodyType(BodyType::Kinematic);
      o->AddComponent<CircleCollider2D>()->SetTrigger(true);
      return probe;
    };
    auto* a = make("A", 0, c.layerA);
    make("B", 0.1f, c.layerB);
    for (int i = 0; i < 5; ++i) w.Tick(1 / 60.f);
    EXPECT_EQ(a->Count("enter", "B"), c.meet ? 1 : 0) << c.name;
  }
}

TEST_F(LayersAndQueries, LayerAndMatrixChangesAtRunTime) {
  physics.SetLayerCollision(8, 9, false);
  auto [a, b] = Pair(8, 9);
  Frames(5);
  EXPECT_EQ(ProbeOf(a).Count("enter"), 0);

  // Layer 10 has no ignored pair with 8, so the enter must come although neither body has moved.
  b->Owner().SetLayer(10);
  Frames(3);
  EXPECT_EQ(ProbeOf(a).Count("enter", "B"), 1);

  b->Owner().SetLayer(9);  // back to an ignored layer: the pair ends
  Frames(3);
  EXPECT_EQ(ProbeOf(a).Count("exit", "B"), 1);
  EXPECT_EQ(ProbeOf(b).Count("exit", "A"), 1);

  physics.SetLayerCollision(8, 9, true);  // the matrix itself
  Frames(3);
  // Counts add up over the whole test, so 2 means one new enter since the layer change.
  EXPECT_EQ(ProbeOf(a).Count("enter", "B"), 2);
  physics.SetLayerCollision(8, 9, false);
  Frames(3);
  EXPECT_EQ(ProbeOf(a).Count("exit", "B"), 2);
}

TEST_F(LayersAndQueries, TapReachesTheTopmostColliderUnderIt) {
  auto* back = Wall("Back", {0, 0}, {4, 4});
  auto* front = Wall("Front", {1, 0}, {1, 1}, true);
  front->Owner().GetTransform().SetPosition({1, 0, -1});  // nearer the camera
  auto* hidden = Wall("Hidden", {-1, 0}, {1, 1});
  hidden->Owner().SetActive(false);

  struct Case {
    Vec2 at;
    Collider2D* expected;
  };
  // Front covers x 0.5 to 1.5 and y -0.5 to 0.5, so {1.4, 0.4} is inside it while {1.6, 0} only
  // meets Back, which reaches x = 2. {-1, 0} lies within Hidden too, but an inactive object must
  // not be picked.
  const Case cases[] = {{{1, 0}, front}, {{-1, 0}, back}, {{1.4f, 0.4f}, front}, {{1.6f, 0}, back}, {{5, 5}, nullptr}};
  for (const Case& c : cases) {
    EXPECT_EQ(physics.PickAt(c.at), c.expected) << c.at.x << "," << c.at.y;
    EXPECT_EQ(physics.DispatchPointerDown(c.at), c.expected != nullptr);
  }
  // Only DispatchPointerDown delivers messages, not PickAt, so two of the five points count for
  // Front and two for Back.
  EXPECT_EQ(ProbeOf(front).Count("pointer"), 2);
  EXPECT_EQ(ProbeOf(back).Count("pointer"), 2);
  EXPECT_EQ(ProbeOf(hidden).Count("pointer"), 0);
  EXPECT_EQ(physics.PickAt({1, 0}, ~LayerBit(0)), nullptr);  // layer mask
}

TEST_F(LayersAndQueries, RayCastAndOverlaps) {
  Wall("Near", {3, 0}, {1, 4});
  Wall("Far", {6, 0}, {1, 4});
  auto* zone = Wall("Zone", {1.5f, 0}, {1, 4}, true);
  zone->Owner().SetLayer(8);

  // Zone spans x 1 to 2, Near 2.5 to 3.5 and Far 5.5 to 6.5. The ray first meets Zone's left face,
  // hence x = 1 and a normal pointing back along -x.
  auto hit = physics.RayCast({0, 0}, {10, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, zone);
  EXPECT_NEAR(hit->point.x, 1, 1e-4);
  EXPECT_NEAR(hit->normal.x, -1, 1e-4);
  EXPECT_NEAR(hit->distance, 1, 1e-4);

  hit = physics.RayCast({0, 0}, {10, 0}, kAllLayers, /*hitTriggers=*/false);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->Owner().Name(), "Near");
  hit = physics.RayCast({0, 0}, {10, 0}, LayerBit(8));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, zone);
  // The second argument is the end point: this ray stops at 0.5, short of Zone's face at 1.
  EXPECT_FALSE(physics.RayCast({0, 0}, {0.5f, 0}));

  EXPECT_EQ(physics.OverlapCircle({4.5f, 0}, 1.1f).size(), 2u);  // Near and Far
  EXPECT_EQ(physics.OverlapCircle({4.5f, 0}, 0.9f).size(), 0u);
  // The walls end at y = 2, so their nearest corners are 1 across and 0.4 down, about 1.08 away
  // and within 1.2. From y = 3 the distance is about 1.41, out of reach even though the circle's
  // bounding box still overlaps both walls.
  EXPECT_EQ(physics.OverlapCircle({4.5f, 2.4f}, 1.2f).size(), 2u);  // the circle, not its box, decides
  EXPECT_EQ(physics.OverlapCircle({4.5f, 3}, 1.2f).size(), 0u);
  auto at = physics.OverlapPoint({1.5f, 1});
  ASSERT_EQ(at.size(), 1u);
  EXPECT_EQ(at[0], zone);
  EXPECT_TRUE(physics.OverlapPoint({1.5f, 1}, ~LayerBit(8)).empty());
}

}  // namespace
}  // namespace ink
