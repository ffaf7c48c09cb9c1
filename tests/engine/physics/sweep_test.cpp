// Continuous movers' sweeps: what they cross, in which order, as colliders come, go and move.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/sweep_index.h"
#include "physics_probe.h"

namespace ink {
namespace {

using test::PhysicsProbe;

class Sweeps : public test::PhysicsTest {
 protected:
  // A small continuous trigger, moved only by its transform.
  GameObject* Mover(Vec2 at) {
    Rigidbody2D* rb = Ball("Bullet", at, BodyType::Kinematic, true, 0.02f);
    rb->Owner().GetComponent<CircleCollider2D>()->SetContinuous(true);
    Frames(1);
    return &rb->Owner();
  }
  // Puts the mover at `from` for a step, then at `to` in one step; what it crossed on the way, in order.
  std::vector<std::string> Pass(GameObject* mover, Vec2 from, Vec2 to) {
    mover->GetTransform().SetPosition({from.x, from.y, 0});
    Frames(2);
    PhysicsProbe& probe = ProbeOf(mover);
    probe.messages.clear();
    mover->GetTransform().SetPosition({to.x, to.y, 0});
    Frames(2);
    std::vector<std::string> crossed;
    for (const auto& m : probe.messages)
      if (m.kind == "enter") crossed.push_back(m.other);
    return crossed;
  }
  using Names = std::vector<std::string>;
};

TEST_F(Sweeps, SegmentMeetsNarrowAndWideCollidersAnywhereAlongThemAndNothingBeside) {
  struct Case {
    const char* name;
    Vec2 wallAt, wallSize;
    Vec2 from, to;
    bool crossed;
  };
  constexpr float kUnder = SweepIndex::kNarrowSpan - 0.1f, kOver = SweepIndex::kNarrowSpan + 0.1f;
  const Case cases[] = {
      {"narrow, crossed in the middle", {0, 0}, {0.2f, 2}, {-1, 0}, {1, 0}, true},
      {"narrow, flying left", {0, 0}, {0.2f, 2}, {1, 0}, {-1, 0}, true},
      {"just under the narrow span, at its right end", {0, 0}, {kUnder, 0.2f}, {kUnder / 2 - 0.05f, 1}, {kUnder / 2 - 0.05f, -1}, true},
      {"just over the narrow span, at its right end", {0, 0}, {kOver, 0.2f}, {kOver / 2 - 0.05f, 1}, {kOver / 2 - 0.05f, -1}, true},
      {"a long floor, far from its middle", {0, 0}, {400, 1}, {170, 2}, {170.5f, -2}, true},
      {"a long floor, beside its end", {0, 0}, {400, 1}, {201, 2}, {201.5f, -2}, false},
      {"narrow, passed above", {0, 0}, {0.2f, 2}, {-1, 1.2f}, {1, 1.2f}, false},
      {"narrow, stopping short", {0, 0}, {0.2f, 2}, {-1, 0}, {-0.2f, 0}, false},
      {"among many narrow ones further left", {50, 0}, {0.2f, 2}, {49, 0}, {51, 0}, true},
  };
  for (const Case& c : cases) {
    World w;
    w.AddSystem(std::make_unique<PhysicsWorld>());
    // Narrow colliders all along the left, so the one under test is one of many in the index.
    for (int i = 0; i < 40; ++i) {
      GameObject* post = w.CreateObject("Post");
      post->GetTransform().SetPosition({-100.0f + static_cast<float>(i), 30, 0});
      post->AddComponent<BoxCollider2D>()->SetTrigger(true);
    }
    GameObject* wall = w.CreateObject("Wall");
    wall->GetTransform().SetPosition({c.wallAt.x, c.wallAt.y, 0});
    auto* box = wall->AddComponent<BoxCollider2D>();
    box->SetSize(c.wallSize);
    box->SetTrigger(true);
    auto& wallProbe = *wall->AddComponent<PhysicsProbe>();
    GameObject* bullet = w.CreateObject("Bullet");
    bullet->GetTransform().SetPosition({c.from.x, c.from.y, 0});
    bullet->AddComponent<Rigidbody2D>()->SetBodyType(BodyType::Kinematic);
    auto* circle = bullet->AddComponent<CircleCollider2D>();
    circle->SetRadius(0.02f);
    circle->SetTrigger(true);
    circle->SetContinuous(true);
    for (int i = 0; i < 2; ++i) w.Tick(1 / 60.f);
    bullet->GetTransform().SetPosition({c.to.x, c.to.y, 0});
    for (int i = 0; i < 2; ++i) w.Tick(1 / 60.f);
    EXPECT_EQ(wallProbe.Count("enter", "Bullet"), c.crossed ? 1 : 0) << c.name;
    EXPECT_EQ(wallProbe.Count("exit", "Bullet"), c.crossed ? 1 : 0) << c.name;
  }
}

TEST_F(Sweeps, CrossingFollowsCollidersThatChangeLayerLeaveMoveAndComeBack) {
  constexpr int kMover = 3, kIgnored = 4;
  physics.SetLayerCollision(kMover, kIgnored, false);
  BoxCollider2D* wall = Wall("Wall", {2, 0}, {0.1f, 2}, true);
  wall->Owner().SetLayer(kIgnored);
  GameObject* mover = Mover({0, 0});
  mover->SetLayer(kMover);
  EXPECT_EQ(Pass(mover, {0, 0}, {4, 0}), Names{});
  wall->Owner().SetLayer(0);
  EXPECT_EQ(Pass(mover, {0, 0}, {4, 0}), Names{"Wall"});
  wall->Owner().SetLayer(kIgnored);
  EXPECT_EQ(Pass(mover, {0, 0}, {4, 0}), Names{});
  wall->Owner().SetLayer(0);

  wall->SetEnabled(false);
  EXPECT_EQ(Pass(mover, {0, 0}, {4, 0}), Names{});
  wall->SetEnabled(true);
  EXPECT_EQ(Pass(mover, {0, 0}, {4, 0}), Names{"Wall"});

  // Its own static body follows the transform: the old place is empty, the new one is met.
  wall->Owner().GetTransform().SetPosition({2, 10, 0});
  EXPECT_EQ(Pass(mover, {0, 0}, {4, 0}), Names{});
  EXPECT_EQ(Pass(mover, {0, 10}, {4, 10}), Names{"Wall"});

  wall->SetSize({0.1f, 30});  // reshaped: a new fixture reaches the old path again
  EXPECT_EQ(Pass(mover, {0, 0}, {4, 0}), Names{"Wall"});

  Destroy(&wall->Owner());
  EXPECT_EQ(Pass(mover, {0, 10}, {4, 10}), Names{});
}

TEST_F(Sweeps, HitsAtOneDistanceComeLatestJoinedFirst) {
  // Three walls in one place, made in an order that is not their names'.
  BoxCollider2D* b = Wall("B", {2, 0}, {0.1f, 2}, true);
  Wall("A", {2, 0}, {0.1f, 2}, true);
  Wall("C", {2, 0}, {0.1f, 2}, true);
  Wall("Near", {1, 0}, {0.1f, 2}, true);
  GameObject* mover = Mover({0, 0});
  EXPECT_EQ(Pass(mover, {0, 0}, {4, 0}), (Names{"Near", "C", "A", "B"}));
  // Joining again makes it the latest.
  b->SetEnabled(false);
  b->SetEnabled(true);
  EXPECT_EQ(Pass(mover, {0, 0}, {4, 0}), (Names{"Near", "B", "C", "A"}));
  EXPECT_EQ(Pass(mover, {4, 0}, {0, 0}), (Names{"B", "C", "A", "Near"}));
}

TEST_F(Sweeps, SweptMoverEntersWhatItPassesAndWhereItEndsInTheOrderItsPathMetThem) {
  // Far is made first and joins first: only the path puts Near before it.
  Wall("Far", {3, 0}, {1, 2}, true);
  Wall("Near", {1, 0}, {0.1f, 2}, true);
  GameObject* mover = Mover({0, 0});
  EXPECT_FALSE(mover->GetComponent<Rigidbody2D>()->Body()->IsEnabled());
  PhysicsProbe& probe = ProbeOf(mover);
  mover->GetTransform().SetPosition({3, 0, 0});  // through Near, into Far
  Frames(4);
  std::vector<std::string> heard;
  for (const auto& m : probe.messages) heard.push_back(m.kind + " " + m.other);
  ASSERT_GE(heard.size(), 4u);
  EXPECT_EQ(Names(heard.begin(), heard.begin() + 4), (Names{"enter Near", "exit Near", "enter Far", "stay Far"}));
  EXPECT_EQ(probe.Count("exit", "Far"), 0);
}

TEST_F(Sweeps, SweptMoverPairsFollowTheOtherColliderAndTheLayers) {
  constexpr int kMover = 3, kIgnored = 4;
  physics.SetLayerCollision(kMover, kIgnored, false);
  BoxCollider2D* zone = Wall("Zone", {10, 0}, {1, 1}, true);
  GameObject* mover = Mover({0, 0});
  mover->SetLayer(kMover);
  PhysicsProbe& probe = ProbeOf(mover);
  PhysicsProbe& zoneProbe = ProbeOf(zone);
  auto counts = [&] { return std::to_string(probe.Count("enter")) + "/" + std::to_string(probe.Count("exit")); };

  zone->Owner().GetTransform().SetPosition({0, 0, 0});  // comes to the resting mover
  Frames(3);
  EXPECT_EQ(counts(), "1/0");
  EXPECT_GE(probe.Count("stay", "Zone"), 1);
  zone->Owner().SetLayer(kIgnored);  // may no longer meet: ends
  Frames(2);
  EXPECT_EQ(counts(), "1/1");
  zone->Owner().SetLayer(0);
  Frames(2);
  EXPECT_EQ(counts(), "2/1");
  zone->SetEnabled(false);
  Frames(2);
  EXPECT_EQ(counts(), "2/2");
  zone->SetEnabled(true);
  Frames(2);
  EXPECT_EQ(counts(), "3/2");
  zone->Owner().GetTransform().SetPosition({10, 0, 0});  // goes away from it
  Frames(2);
  EXPECT_EQ(counts(), "3/3");
  EXPECT_EQ(zoneProbe.Count("enter", "Bullet"), 3);
  EXPECT_EQ(zoneProbe.Count("exit", "Bullet"), 3);
}

TEST_F(Sweeps, MoverThatStopsBeingSweptKeepsOnePairWithWhatItIsIn) {
  BoxCollider2D* zone = Wall("Zone", {0, 0}, {2, 2}, true);
  GameObject* mover = Mover({0, 0});
  auto* circle = mover->GetComponent<CircleCollider2D>();
  PhysicsProbe& zoneProbe = ProbeOf(zone);
  Frames(2);
  EXPECT_EQ(zoneProbe.Count("enter", "Bullet"), 1);
  circle->SetContinuous(false);  // back in Box2D, which begins the pair again
  EXPECT_TRUE(mover->GetComponent<Rigidbody2D>()->Body()->IsEnabled());
  Frames(3);
  EXPECT_EQ(zoneProbe.Count("enter", "Bullet"), 2);
  EXPECT_EQ(zoneProbe.Count("exit", "Bullet"), 1);
  circle->SetContinuous(true);  // and out again
  Frames(3);
  EXPECT_EQ(zoneProbe.Count("enter", "Bullet"), 3);
  EXPECT_EQ(zoneProbe.Count("exit", "Bullet"), 2);
  mover->GetTransform().SetPosition({5, 0, 0});
  Frames(3);
  EXPECT_EQ(zoneProbe.Count("exit", "Bullet"), 3);
  EXPECT_EQ(physics.Box2D().GetContactCount(), 0);
}

}  // namespace
}  // namespace ink
