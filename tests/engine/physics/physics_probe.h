/*
 * Records physics callbacks as plain data that tests can count and put in order. A probe sits on
 * the same object as the collider or body under test and appends to a shared log, stamping entries
 * with the physics step count. The fixture owns the world, builds objects that already carry
 * probes and advances time in frames; tests then read the log through ProbeOf.
 */
#pragma once
// Test helpers: a world with physics, and a component that writes down every physics message.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/register_physics.h"
#include "engine/physics/rigidbody2d.h"

namespace ink::test {

struct PhysicsMessage {
  std::string kind;   // enter, stay, exit, collision, pointer
  // Held as a copied string, so it stays readable after the other object is destroyed.
  std::string other;  // the other object's name
  long long step;
  // Filled only for "collision" messages; the other kinds leave it default-constructed.
  Collision2D collision;
};

// Outlives the probe, so a test can read what a destroyed object heard.
struct ProbeLog {
  std::vector<PhysicsMessage> messages;

  // An empty `other` matches any name, so Count("exit") totals the exits from all objects.
  int Count(const std::string& kind, const std::string& other = "") const {
    int n = 0;
    for (const auto& m : messages)
      if (m.kind == kind && (other.empty() || m.other == other)) ++n;
    return n;
  }
  std::vector<long long> Steps(const std::string& kind) const {
    std::vector<long long> out;
    for (const auto& m : messages)
      if (m.kind == kind) out.push_back(m.step);
    return out;
  }
};

class PhysicsProbe : public Component {
 public:
  std::shared_ptr<ProbeLog> log = std::make_shared<ProbeLog>();
  // Bound to the log created just above, so `log` must stay declared first. Pointing `log` at
  // another ProbeLog would leave this reference on the old one.
  std::vector<PhysicsMessage>& messages = log->messages;

  int Count(const std::string& kind, const std::string& other = "") const { return log->Count(kind, other); }
  std::vector<long long> Steps(const std::string& kind) const { return log->Steps(kind); }

  void OnTriggerEnter2D(Collider2D& other) override { Add("enter", other); }
  void OnTriggerStay2D(Collider2D& other) override { Add("stay", other); }
  void OnTriggerExit2D(Collider2D& other) override { Add("exit", other); }
  void OnCollisionEnter2D(const Collision2D& c) override {
    messages.push_back({"collision", c.gameObject->Name(), StepNow(), c});
  }
  void OnPointerDown() override { messages.push_back({"pointer", "", StepNow(), {}}); }

 private:
  // Needs the owner's world to have a PhysicsWorld system.
  long long StepNow() const { return PhysicsWorld::Of(Owner().GetWorld()).StepCount(); }
  void Add(const char* kind, Collider2D& other) { messages.push_back({kind, other.Owner().Name(), StepNow(), {}}); }
};

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() : physics(*world.AddSystem(std::make_unique<PhysicsWorld>())) { RegisterPhysicsComponents(); }

  GameObject* Make(const std::string& name, Vec2 at) {
    GameObject* o = world.CreateObject(name);
    o->GetTransform().SetPosition({at.x, at.y, 0});
    return o;
  }
  // A static box with a probe.
  BoxCollider2D* Wall(const std::string& name, Vec2 at, Vec2 size, bool trigger = false) {
    GameObject* o = Make(name, at);
    // The probe is added before the collider, so it is already in place when the collider can
    // first produce messages.
    o->AddComponent<PhysicsProbe>();
    auto* box = o->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    box->SetTrigger(trigger);
    return box;
  }
  // A body with a circle collider and a probe.
  Rigidbody2D* Ball(const std::string& name, Vec2 at, BodyType type, bool trigger, float radius = 0.25f) {
    GameObject* o = Make(name, at);
    o->AddComponent<PhysicsProbe>();
    auto* rb = o->AddComponent<Rigidbody2D>();
    rb->SetBodyType(type);
    auto* circle = o->AddComponent<CircleCollider2D>();
    circle->SetRadius(radius);
    circle->SetTrigger(trigger);
    return rb;
  }
  // Dereferences without a check: the object must carry a probe, as those from Wall and Ball do,
  // while Make adds none.
  static PhysicsProbe& ProbeOf(Component* c) { return *c->Owner().GetComponent<PhysicsProbe>(); }
  static PhysicsProbe& ProbeOf(GameObject* o) { return *o->GetComponent<PhysicsProbe>(); }
  void Frames(int n) {
    // A frame is not a physics step. Steps run at 50 Hz, so 6 frames of 1/60 s make 5 steps.
    for (int i = 0; i < n; ++i) world.Tick(1 / 60.f);
  }

  // Must be declared before `physics`, whose initializer calls world.AddSystem; members are
  // initialized in declaration order.
  World world;
  PhysicsWorld& physics;
};

}  // namespace ink::test
