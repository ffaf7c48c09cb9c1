// One fixed physics step of a busy battle: 150 walking soldiers (dynamic boxes) each carrying a
// large sight sensor that sees soldiers only, 50 fast kinematic bullet sensors swept along their
// path, and a floor. Our full fixed step (transform sync, Box2D, write-back, sweeps, messages to
// components) is measured against the same bodies with the same filters stepped in bare Box2D with
// a minimal buffering listener and the same ray cast per bullet. Counters: ours_us, bare_us, ratio.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/object/layers.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"

namespace {

constexpr int kSoldiers = 150;
constexpr int kBullets = 50;
constexpr float kStep = 0.02f;
constexpr float kSightRadius = 4;
constexpr float kBulletSpeed = 30;
// Each layer number is also a bit position in the 16-bit filters of Bare (kSoldier 8 becomes
// 0x100), so the numbers must stay below 16.
constexpr int kGround = 0, kSoldier = 8, kSight = 9, kBullet = 10;

// Soldiers start one unit apart, from -75 to 74. A sight circle of radius 4 reaches four
// neighbours on each side, since the fourth one's box begins 3.75 units away.
float SoldierX(int i) { return -75.0f + static_cast<float>(i); }
// Heights run from 0.3 to 1.47 and repeat after 40 bullets. All lie within a soldier's box, which
// spans 0 to 1.8, so bullets cross soldiers instead of passing overhead.
float BulletY(int i) { return 0.3f + 0.03f * static_cast<float>(i % 40); }
// The last bullet starts at 76.8, short of the 80 beyond which Step sends a bullet back.
float BulletX(int i) { return -80.0f + 3.2f * static_cast<float>(i); }
// Soldiers walk back and forth so they stay awake, as they do in a battle.
float WalkSpeed(long long step) { return (step / 100) % 2 == 0 ? 1.0f : -1.0f; }

// What a game script does with what it sees.
class Sight : public ink::Component {
 public:
  // Overlaps at this moment, not a running total: an enter adds one and the matching exit takes it
  // away.
  int seen = 0;
  void OnTriggerEnter2D(ink::Collider2D&) override { ++seen; }
  void OnTriggerExit2D(ink::Collider2D&) override { --seen; }
};

class Ours {
 public:
  Ours() : physics_(*world_.AddSystem(std::make_unique<ink::PhysicsWorld>())) {
    for (int l = 0; l < 32; ++l) {
      if (l != kSoldier) physics_.SetLayerCollision(kSight, l, false);  // sight sees soldiers only
    }
    physics_.SetLayerCollision(kBullet, kBullet, false);

    ink::GameObject* floor = world_.CreateObject("Floor");
    floor->SetLayer(kGround);
    floor->GetTransform().SetPosition({0, -0.5f, 0});
    // SetSize takes the full width and height. One unit high and centred at -0.5, the floor has
    // its top at 0, where the soldiers' boxes begin.
    floor->AddComponent<ink::BoxCollider2D>()->SetSize({400, 1});

    for (int i = 0; i < kSoldiers; ++i) {
      ink::GameObject* s = world_.CreateObject("Soldier");
      s->SetLayer(kSoldier);
      s->GetTransform().SetPosition({SoldierX(i), 0.9f, 0});
      auto* rb = s->AddComponent<ink::Rigidbody2D>();
      rb->SetFreezeRotation(true);
      s->AddComponent<ink::BoxCollider2D>()->SetSize({0.5f, 1.8f});
      // A child object gives the circle a layer of its own, and so its own collision rule, while
      // it moves with the soldier.
      ink::GameObject* eyes = world_.CreateObject("Sight", s);
      eyes->SetLayer(kSight);
      sights_.push_back(eyes->AddComponent<Sight>());
      auto* sight = eyes->AddComponent<ink::CircleCollider2D>();
      sight->SetRadius(kSightRadius);
      sight->SetTrigger(true);
      soldiers_.push_back(rb);
    }
    for (int i = 0; i < kBullets; ++i) {
      ink::GameObject* b = world_.CreateObject("Bullet");
      b->SetLayer(kBullet);
      b->GetTransform().SetPosition({BulletX(i), BulletY(i), 0});
      auto* rb = b->AddComponent<ink::Rigidbody2D>();
      rb->SetBodyType(ink::BodyType::Kinematic);
      auto* c = b->AddComponent<ink::CircleCollider2D>();
      c->SetRadius(0.05f);
      c->SetTrigger(true);
      // A bullet covers 30 * 0.02 = 0.6 units a step, more than the 0.5 width of a soldier, so
      // testing end positions alone could miss one.
      c->SetContinuous(true);
      rb->SetVelocity({kBulletSpeed, 0});
      bullets_.push_back(rb);
    }
  }

  void Step() {
    // The direction flips every 100 steps. At 0.02 s a step that is about 2 units out and 2 back,
    // so the crowd keeps its spacing.
    float walk = WalkSpeed(step_++);
    // The vertical speed is kept, so gravity and landing still act on the soldiers.
    for (ink::Rigidbody2D* rb : soldiers_) rb->SetVelocity({walk, rb->Velocity().y});
    for (ink::Rigidbody2D* rb : bullets_) {
      ink::Transform& t = rb->Owner().GetTransform();
      if (t.Position().x > 80) t.SetPosition({-80, t.Position().y, 0});  // back to the gun
    }
    // Tick is not used here, so the frame time is set by hand to one step's length before the
    // fixed steps run.
    world_.GetClock().deltaTime = kStep;
    world_.RunFixedSteps();
  }

 private:
  // Must stay declared before physics_, whose initializer adds the system to this world.
  ink::World world_;
  ink::PhysicsWorld& physics_;
  std::vector<ink::Rigidbody2D*> soldiers_;
  std::vector<ink::Rigidbody2D*> bullets_;
  std::vector<Sight*> sights_;
  long long step_ = 0;

 public:
  // Two soldiers who see each other count twice, once for each sight.
  int SeenTotal() const {
    int n = 0;
    for (const Sight* s : sights_) n += s->seen;
    return n;
  }
};

class Bare {
 public:
  Bare() : world_({0, -9.81f}) {
    world_.SetContactListener(&listener_);
    // Box2D lets two fixtures meet only if each one's mask holds the other's category bit, so a
    // pair can be ruled out from either side.
    auto filter = [](int layer, std::uint16_t mask) {
      b2Filter f;
      f.categoryBits = static_cast<std::uint16_t>(1u << layer);
      f.maskBits = mask;
      return f;
    };
    const std::uint16_t all = 0xFFFF;
    const auto bit = [](int l) { return static_cast<std::uint16_t>(1u << l); };

    b2BodyDef floorDef;
    floorDef.position.Set(0, -0.5f);
    b2PolygonShape floorShape;
    // SetAsBox takes half extents, so this equals the 400 by 1 floor in Ours; the soldier boxes
    // below are halved likewise.
    floorShape.SetAsBox(200, 0.5f);
    b2FixtureDef fd;
    fd.shape = &floorShape;
    fd.filter = filter(kGround, static_cast<std::uint16_t>(all & ~bit(kSight)));
    world_.CreateBody(&floorDef)->CreateFixture(&fd);

    for (int i = 0; i < kSoldiers; ++i) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.fixedRotation = true;
      def.position.Set(SoldierX(i), 0.9f);
      b2Body* body = world_.CreateBody(&def);
      b2PolygonShape box;
      box.SetAsBox(0.25f, 0.9f);
      b2FixtureDef bd;
      bd.shape = &box;
      bd.density = 1;
      bd.friction = 0.4f;
      bd.filter = filter(kSoldier, all);
      body->CreateFixture(&bd);
      // The sight is a second fixture on the soldier's own body. Box2D never pairs fixtures of one
      // body, so a soldier does not see himself, and the default density of 0 adds no mass.
      b2CircleShape sight;
      sight.m_radius = kSightRadius;
      b2FixtureDef sd;
      sd.shape = &sight;
      sd.isSensor = true;
      sd.filter = filter(kSight, bit(kSoldier));
      body->CreateFixture(&sd);
      soldiers_.push_back(body);
    }
    for (int i = 0; i < kBullets; ++i) {
      b2BodyDef def;
      def.type = b2_kinematicBody;
      def.position.Set(BulletX(i), BulletY(i));
      def.linearVelocity.Set(kBulletSpeed, 0);
      b2Body* body = world_.CreateBody(&def);
      b2CircleShape c;
      c.m_radius = 0.05f;
      b2FixtureDef bd;
      bd.shape = &c;
      bd.isSensor = true;
      // 0xFFFF without bits 10 and 9 leaves 0xF9FF.
      bd.filter = filter(kBullet, static_cast<std::uint16_t>(all & ~bit(kBullet) & ~bit(kSight)));
      body->CreateFixture(&bd);
      // The second value is where the bullet's next sweep starts.
      bullets_.push_back({body, body->GetPosition()});
    }
  }

  void Step() {
    float walk = WalkSpeed(step_++);
    for (b2Body* b : soldiers_) b->SetLinearVelocity({walk, b->GetLinearVelocity().y});
    for (auto& [b, from] : bullets_)
      if (b->GetPosition().x > 80) {
        b->SetTransform({-80, b->GetPosition().y}, 0);
        // Without this reset the next ray would run back across the whole field, some 160 units,
        // instead of one step's 0.6.
        from = b->GetPosition();
      }
    // Clearing keeps the capacity, so a settled run rarely allocates here. The stored contacts are
    // only counted, never dereferenced.
    listener_.events.clear();
    world_.Step(kStep, 8, 3);
    for (auto& [b, from] : bullets_) {  // the same sweep a game needs against tunnelling
      b2Vec2 to = b->GetPosition();
      sweep_.hits = 0;
      // Box2D asserts that a ray has length, so a bullet that has not moved is skipped.
      if (b2DistanceSquared(from, to) > 1e-10f) world_.RayCast(&sweep_, from, to);
      from = to;
    }
    benchmark::DoNotOptimize(listener_.events.size());
  }

 private:
  struct Listener final : b2ContactListener {
    std::vector<b2Contact*> events;
    void BeginContact(b2Contact* c) override { events.push_back(c); }
    void EndContact(b2Contact* c) override { events.push_back(c); }
  };
  struct Sweep final : b2RayCastCallback {
    int hits = 0;
    float ReportFixture(b2Fixture*, const b2Vec2&, const b2Vec2&, float) override {
      ++hits;
      // Returning 1 leaves the ray at full length, so every fixture along it is reported, not just
      // the nearest.
      return 1;
    }
  };
  b2World world_;
  Listener listener_;
  Sweep sweep_;
  std::vector<b2Body*> soldiers_;
  std::vector<std::pair<b2Body*, b2Vec2>> bullets_;
  long long step_ = 0;
};

// These 100 steps are one full walking leg, so the first measured step is where the soldiers turn
// round.
template <class Sim>
void Settle(Sim& sim) {
  for (int i = 0; i < 100; ++i) sim.Step();  // soldiers land, sight pairs form
}

// Both simulations advance once per iteration, one after the other, so they stay at the same point
// of the walk and changes in machine speed affect both alike.
void BM_PhysicsStep(benchmark::State& state) {
  Ours ours;
  Bare bare;
  Settle(ours);
  Settle(bare);
  using Clock = std::chrono::steady_clock;
  Clock::duration oursTime{}, bareTime{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    ours.Step();
    auto t1 = Clock::now();
    bare.Step();
    auto t2 = Clock::now();
    oursTime += t1 - t0;
    bareTime += t2 - t1;
  }
  const double n = static_cast<double>(state.iterations());
  const double oursUs = std::chrono::duration<double, std::micro>(oursTime).count() / n;
  const double bareUs = std::chrono::duration<double, std::micro>(bareTime).count() / n;
  state.counters["ours_us"] = oursUs;
  state.counters["bare_us"] = bareUs;
  state.counters["ratio"] = bareUs > 0 ? oursUs / bareUs : 0;
  // Read once after the last step, so it shows the final state and not an average.
  state.counters["sight_pairs"] = ours.SeenTotal();  // proof the sensors see something
}
// The library's own time column covers both simulations together; the separate figures are in the
// counters.
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// Runs one simulation by itself, so the library's time column is the cost of its step and the
// other's data does not compete for the cache.
template <class Sim>
void BM_Only(benchmark::State& state) {
  Sim sim;
  Settle(sim);
  for (auto _ : state) sim.Step();
}
BENCHMARK_TEMPLATE(BM_Only, Ours)->Name("BM_OursOnly")->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Only, Bare)->Name("BM_BareBox2DOnly")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
