#include <gtest/gtest.h>

#include <functional>

#include <box2d/box2d.h>

#include "physics_probe.h"

namespace ink {
namespace {

using test::PhysicsProbe;
using test::ProbeLog;

class Triggers : public test::PhysicsTest {};

// Every stay comes once per step, in consecutive steps right after the enter step.
void ExpectStaysEveryStep(const ProbeLog& p, const char* label) {
  auto enters = p.Steps("enter");
  auto stays = p.Steps("stay");
  ASSERT_EQ(enters.size(), 1u) << label;
  ASSERT_GE(stays.size(), 3u) << label;
  for (std::size_t i = 0; i < stays.size(); ++i) EXPECT_EQ(stays[i], enters[0] + 1 + static_cast<long long>(i)) << label;
}

TEST_F(Triggers, EnterStayExitForEveryWayAPairEnds) {
  struct Case {
    const char* name;
    std::function<void(GameObject* zone, GameObject* mover)> end;
    int moverExits;  // the side that goes away hears nothing
    int zoneExits;
  };
  const Case cases[] = {
      {"mover leaves", [](GameObject*, GameObject* m) { m->GetTransform().SetPosition({10, 0, 0}); }, 1, 1},
      {"mover destroyed", [](GameObject*, GameObject* m) { Destroy(m); }, 0, 1},
      {"mover deactivated", [](GameObject*, GameObject* m) { m->SetActive(false); }, 0, 1},
      {"zone destroyed", [](GameObject* z, GameObject*) { Destroy(z); }, 1, 0},
      {"zone deactivated", [](GameObject* z, GameObject*) { z->SetActive(false); }, 1, 0},
      {"zone collider disabled", [](GameObject* z, GameObject*) { z->GetComponent<BoxCollider2D>()->SetEnabled(false); }, 1, 1},
  };
  // A continuous mover is swept: it finds its pairs itself, outside Box2D, by the same rules.
  for (const bool continuous : {false, true})
  for (const Case& c : cases) {
    const std::string label = std::string(c.name) + (continuous ? ", swept" : "");
    World w;
    auto& physics = *w.AddSystem(std::make_unique<PhysicsWorld>());
    GameObject* zone = w.CreateObject("Zone");
    // Logs, not probes: the probe of a destroyed object is gone.
    std::shared_ptr<ProbeLog> zoneLog = zone->AddComponent<PhysicsProbe>()->log;
    auto& zoneProbe = *zoneLog;
    zone->AddComponent<BoxCollider2D>()->SetTrigger(true);
    GameObject* mover = w.CreateObject("Mover");
    mover->GetTransform().SetPosition({0.2f, 0, 0});
    std::shared_ptr<ProbeLog> moverLog = mover->AddComponent<PhysicsProbe>()->log;
    auto& moverProbe = *moverLog;
    mover->AddComponent<Rigidbody2D>()->SetBodyType(BodyType::Kinematic);
    auto* circle = mover->AddComponent<CircleCollider2D>();
    circle->SetTrigger(true);
    circle->SetContinuous(continuous);

    for (int i = 0; i < 12; ++i) w.Tick(1 / 60.f);
    c.end(zone, mover);
    for (int i = 0; i < 12; ++i) w.Tick(1 / 60.f);

    EXPECT_EQ(zoneProbe.Count("enter", "Mover"), 1) << label;
    EXPECT_EQ(moverProbe.Count("enter", "Zone"), 1) << label;
    EXPECT_EQ(zoneProbe.Count("exit", "Mover"), c.zoneExits) << label;
    EXPECT_EQ(moverProbe.Count("exit", "Zone"), c.moverExits) << label;
    ExpectStaysEveryStep(zoneProbe, label.c_str());
    ExpectStaysEveryStep(moverProbe, label.c_str());
    // Nothing after the end of the pair.
    for (ProbeLog* p : {&zoneProbe, &moverProbe}) {
      auto exits = p->Steps("exit");
      if (!exits.empty()) {
        EXPECT_LE(p->Steps("stay").back(), exits[0]) << label;
      }
    }
    EXPECT_EQ(physics.StepCount(), 20) << label;  // 24 frames at 60 Hz are 20 steps at 50 Hz
  }
}

TEST_F(Triggers, ChildColliderTellsItsObjectAndTheBodysObject) {
  Wall("Zone", {0, 0}, {2, 2}, true);
  GameObject* soldier = Make("Soldier", {0, 5});
  auto& soldierProbe = *soldier->AddComponent<PhysicsProbe>();
  auto* rb = soldier->AddComponent<Rigidbody2D>();
  GameObject* hitbox = world.CreateObject("Hitbox", soldier);
  hitbox->GetTransform().SetLocalPosition({0, -1, 0});
  auto& hitboxProbe = *hitbox->AddComponent<PhysicsProbe>();
  auto* box = hitbox->AddComponent<BoxCollider2D>();
  box->SetSize({0.5f, 0.5f});
  EXPECT_EQ(box->AttachedRigidbody(), rb);
  EXPECT_NEAR(box->WorldCenter().y, 4, 1e-4);

  Frames(90);  // falls through the trigger zone and out below it
  EXPECT_EQ(hitboxProbe.Count("enter", "Zone"), 1);
  EXPECT_EQ(soldierProbe.Count("enter", "Zone"), 1);
  EXPECT_EQ(ProbeOf(box->AttachedRigidbody()).Count("exit", "Zone"), 1);
  EXPECT_EQ(ProbeOf(world.FindByName("Zone")).Count("enter", "Hitbox"), 1);
}

TEST_F(Triggers, ExitOnDestroyDoesNotReachDyingComponentsAndSurvivorMayActAtOnce) {
  // The survivor's exit handler destroys and deactivates other things while the world is tearing
  // the mover down; nothing may touch freed memory (run under AddressSanitizer).
  class Reactor : public Component {
   public:
    GameObject* victim = nullptr;
    int exits = 0;
    void OnTriggerExit2D(Collider2D& other) override {
      ++exits;
      EXPECT_TRUE(other.OwnerPtr() != nullptr);
      if (victim) {
        victim->SetActive(false);
        Destroy(victim);
        victim = nullptr;
      }
    }
  };
  auto* zone = Wall("Zone", {0, 0}, {4, 4}, true);
  auto* reactor = zone->Owner().AddComponent<Reactor>();
  Rigidbody2D* a = Ball("A", {0.5f, 0}, BodyType::Kinematic, true);
  Rigidbody2D* b = Ball("B", {-0.5f, 0}, BodyType::Kinematic, true);
  reactor->victim = &b->Owner();
  Frames(5);
  Destroy(&a->Owner());
  Frames(5);
  EXPECT_EQ(reactor->exits, 2);  // A destroyed, then B deactivated by the handler itself
  EXPECT_EQ(ProbeOf(zone).Count("exit"), 2);
  EXPECT_EQ(world.FindByName("A"), nullptr);
}

TEST_F(Triggers, FastMoversDoNotSkipThinColliders) {
  struct Case {
    const char* name;
    float perFrame;     // units moved per 1/60 s frame
    float thickness;    // of the wall
    bool wallIsTrigger;
    bool byVelocity;    // moved by velocity rather than by its transform
  };
  const Case cases[] = {
      {"transform, thin solid wall", 1.0f, 0.1f, false, false},
      {"transform, thin trigger wall", 1.0f, 0.1f, true, false},
      {"transform, very fast", 4.0f, 0.05f, false, false},
      {"velocity, thin solid wall", 1.0f, 0.1f, false, true},
  };
  for (const Case& c : cases) {
    World w;
    w.AddSystem(std::make_unique<PhysicsWorld>());
    GameObject* wall = w.CreateObject("Wall");
    wall->GetTransform().SetPosition({5.03f, 0, 0});
    auto& wallProbe = *wall->AddComponent<PhysicsProbe>();
    auto* box = wall->AddComponent<BoxCollider2D>();
    box->SetSize({c.thickness, 3});
    box->SetTrigger(c.wallIsTrigger);
    GameObject* bullet = w.CreateObject("Bullet");
    auto& bulletProbe = *bullet->AddComponent<PhysicsProbe>();
    auto* rb = bullet->AddComponent<Rigidbody2D>();
    rb->SetBodyType(BodyType::Kinematic);
    auto* circle = bullet->AddComponent<CircleCollider2D>();
    circle->SetRadius(0.02f);
    circle->SetTrigger(true);
    circle->SetContinuous(true);
    if (c.byVelocity) rb->SetVelocity({c.perFrame * 60, 0});
    for (int i = 0; i < 30; ++i) {
      if (!c.byVelocity) bullet->GetTransform().Translate({c.perFrame, 0, 0});
      w.Tick(1 / 60.f);
    }
    EXPECT_GT(bullet->GetTransform().Position().x, 10) << c.name;
    EXPECT_EQ(wallProbe.Count("enter", "Bullet"), 1) << c.name;
    EXPECT_EQ(bulletProbe.Count("enter", "Wall"), 1) << c.name;
    EXPECT_EQ(wallProbe.Count("exit", "Bullet"), 1) << c.name;
  }
}

TEST_F(Triggers, SlowContinuousMoverIsReportedOncePerPairNotTwice) {
  // Ends steps inside the wall: the pair (Box2D's for a body it keeps, the sweep's own for a swept
  // mover) must not get a second enter from the crossing test.
  for (const BodyType type : {BodyType::Kinematic, BodyType::Dynamic}) {
    World w;
    w.AddSystem(std::make_unique<PhysicsWorld>());
    GameObject* wall = w.CreateObject("Wall");
    wall->GetTransform().SetPosition({2, 0, 0});
    auto& wallProbe = *wall->AddComponent<PhysicsProbe>();
    wall->AddComponent<BoxCollider2D>()->SetSize({1, 3});
    GameObject* bullet = w.CreateObject("Bullet");
    auto* rb = bullet->AddComponent<Rigidbody2D>();
    rb->SetBodyType(type);
    rb->SetGravityScale(0);
    auto* circle = bullet->AddComponent<CircleCollider2D>();
    circle->SetRadius(0.05f);
    circle->SetTrigger(true);
    circle->SetContinuous(true);
    EXPECT_EQ(rb->Body()->IsEnabled(), type == BodyType::Dynamic);  // only the kinematic one is swept
    for (int i = 0; i < 60; ++i) {
      bullet->GetTransform().Translate({0.1f, 0, 0});
      w.Tick(1 / 60.f);
    }
    const char* label = type == BodyType::Kinematic ? "swept" : "in Box2D";
    EXPECT_EQ(wallProbe.Count("enter"), 1) << label;
    EXPECT_EQ(wallProbe.Count("exit"), 1) << label;
    EXPECT_GT(wallProbe.Count("stay"), 3) << label;
  }
}

TEST_F(Triggers, FastMoverCrossesInOrderOfDistanceAndSkipsWhatItCannotMeet) {
  constexpr int kMover = 3, kIgnored = 4;
  physics.SetLayerCollision(kMover, kIgnored, false);
  // Made far first, so their order in the world is not their order along the path.
  Wall("Far", {3.0f, 0}, {0.1f, 2}, true);
  Wall("Ignored", {2.0f, 0}, {0.1f, 2}, true)->Owner().SetLayer(kIgnored);
  Wall("Near", {1.0f, 0}, {0.1f, 2}, true);
  Wall("Solid", {2.5f, 0}, {0.1f, 2}, false);
  Rigidbody2D* rb = Ball("Bullet", {0, 0}, BodyType::Kinematic, true, 0.02f);
  rb->Owner().SetLayer(kMover);
  rb->Owner().GetComponent<CircleCollider2D>()->SetContinuous(true);
  // A second collider on the mover's own body, trailing on the path: never crossed.
  GameObject* tail = world.CreateObject("Tail", &rb->Owner());
  tail->GetTransform().SetLocalPosition({-0.5f, 0, 0});
  auto* tailCircle = tail->AddComponent<CircleCollider2D>();
  tailCircle->SetRadius(0.02f);
  tailCircle->SetTrigger(true);
  Frames(2);
  rb->Owner().GetTransform().Translate({4, 0, 0});
  Frames(2);

  std::vector<std::string> crossed;
  for (const auto& m : ProbeOf(rb).messages)
    if (m.kind == "enter") crossed.push_back(m.other);
  EXPECT_EQ(crossed, (std::vector<std::string>{"Near", "Solid", "Far"}));
  EXPECT_EQ(ProbeOf(rb).Count("exit"), 3);
  for (const char* name : {"Near", "Solid", "Far"}) {
    EXPECT_EQ(ProbeOf(world.FindByName(name)).Count("enter", "Bullet"), 1) << name;
    EXPECT_EQ(ProbeOf(world.FindByName(name)).Count("exit", "Bullet"), 1) << name;
  }
  EXPECT_TRUE(ProbeOf(world.FindByName("Ignored")).messages.empty());
}

TEST_F(Triggers, StaysComeInTheOrderPairsBeganAfterEndedPairsMakeRoom) {
  Wall("Zone", {0, 0}, {2, 2}, true);
  auto enter = [&](const char* name) {
    Ball(name, {0, 0}, BodyType::Kinematic, true, 0.1f);
    Frames(3);
  };
  enter("A");
  enter("B");
  enter("C");
  world.FindByName("A")->GetTransform().SetPosition({10, 0, 0});  // A's pair ends
  Frames(3);
  enter("D");  // begins last, wherever A's pair was kept
  ProbeOf(world.FindByName("Zone")).messages.clear();
  Frames(1);

  std::vector<std::string> stays;
  for (const auto& m : ProbeOf(world.FindByName("Zone")).messages)
    if (m.kind == "stay") stays.push_back(m.other);
  EXPECT_EQ(stays, (std::vector<std::string>{"B", "C", "D"}));
}

}  // namespace
}  // namespace ink
