#include "engine/physics/contact_router.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/message_send.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"

namespace ink {
namespace {

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

Vec2 ToVec(b2Vec2 v) { return {v.x, v.y}; }

}  // namespace

ContactRouter::Key ContactRouter::MakeKey(Collider2D* a, Collider2D* b) {
  return std::less<const Collider2D*>()(a, b) ? Key{a, b} : Key{b, a};
}

GameObject* ContactRouter::BodyObject(const Collider2D* c) {
  Rigidbody2D* rb = c->AttachedRigidbody();
  return rb && rb->OwnerPtr() != c->OwnerPtr() ? rb->OwnerPtr() : nullptr;
}

bool ContactRouter::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
  const Collider2D* a = ColliderOf(fa);
  const Collider2D* b = ColliderOf(fb);
  if (!a || !b) return b2ContactFilter::ShouldCollide(fa, fb);
  return physics_.LayersCollide(a->layer_, b->layer_);
}

bool ContactRouter::HasPair(const Collider2D* a, const Collider2D* b) const {
  return index_.count(MakeKey(const_cast<Collider2D*>(a), const_cast<Collider2D*>(b))) != 0;
}

void ContactRouter::BeginContact(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  Collider2D* a = ColliderOf(fa);
  Collider2D* b = ColliderOf(fb);
  if (!a || !b || a == b) return;
  Key key = MakeKey(a, b);
  if (auto it = index_.find(key); it != index_.end()) {
    ++pairs_[it->second].touching;
    return;
  }
  bool trigger = fa->IsSensor() || fb->IsSensor();
  Pair pair{a, b, nextSerial_++, 1, -1, trigger, false, true};
  index_.emplace(key, pairs_.size());
  pairs_.push_back(pair);
  Event e{trigger ? Kind::Enter : Kind::Collision, a, b, BodyObject(a), BodyObject(b), pair.serial, {}, {}, {}};
  if (!trigger) {
    b2WorldManifold m;
    contact->GetWorldManifold(&m);
    b2Vec2 p = contact->GetManifold()->pointCount > 0 ? m.points[0] : fa->GetBody()->GetWorldCenter();
    b2Vec2 va = fa->GetBody()->GetLinearVelocityFromWorldPoint(p);
    b2Vec2 vb = fb->GetBody()->GetLinearVelocityFromWorldPoint(p);
    e.point = ToVec(p);
    e.normal = ToVec(m.normal);
    e.relativeVelocity = ToVec(va - vb);
  }
  queue_.push_back(e);
}

void ContactRouter::EndContact(b2Contact* contact) {
  Collider2D* a = ColliderOf(contact->GetFixtureA());
  Collider2D* b = ColliderOf(contact->GetFixtureB());
  if (!a || !b || a == b) return;
  auto it = index_.find(MakeKey(a, b));
  if (it == index_.end()) return;
  if (--pairs_[it->second].touching > 0) return;
  EndPair(it->second);
}

void ContactRouter::EndPair(std::size_t i) {
  Pair& p = pairs_[i];
  p.alive = false;
  hasDead_ = true;
  index_.erase(MakeKey(p.a, p.b));
  if (p.trigger && p.announced) queue_.push_back({Kind::Exit, p.a, p.b, BodyObject(p.a), BodyObject(p.b)});
}

void ContactRouter::ColliderRemoved(Collider2D* c) {
  // Box2D has ended every touching contact of the fixtures; this catches pairs it did not report.
  for (std::size_t i = 0; i < pairs_.size(); ++i)
    if (pairs_[i].alive && (pairs_[i].a == c || pairs_[i].b == c)) EndPair(i);
}

void ContactRouter::Compact() {
  if (!hasDead_ || draining_) return;
  std::erase_if(pairs_, [](const Pair& p) { return !p.alive; });
  for (std::size_t i = 0; i < pairs_.size(); ++i) index_[MakeKey(pairs_[i].a, pairs_[i].b)] = i;
  hasDead_ = false;
}

void ContactRouter::Sweep(Collider2D& mover) {
  Vec2 to = mover.WorldCenter();
  Vec2 from = mover.sweepFrom_;
  mover.sweepFrom_ = to;
  if ((to - from).LengthSquared() < 1e-10f) return;

  struct Hit {
    float fraction;
    Collider2D* collider;
    b2Fixture* fixture;
  };
  class Callback final : public b2RayCastCallback {
   public:
    explicit Callback(std::vector<Hit>& out) : out_(out) {}
    float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float fraction) override {
      if (Collider2D* c = ColliderOf(f)) out_.push_back({fraction, c, f});
      return 1;  // every hit along the whole segment
    }

   private:
    std::vector<Hit>& out_;
  };
  std::vector<Hit> hits;
  Callback callback(hits);
  physics_.world_->RayCast(&callback, {from.x, from.y}, {to.x, to.y});
  if (hits.empty()) return;
  // Stable: hits at the same distance keep Box2D's order, whatever the standard library's sort
  // does with ties (the web build's differs), so every build sees the same hit first.
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& x, const Hit& y) { return x.fraction < y.fraction; });

  std::vector<Collider2D*> crossed;
  for (const Hit& h : hits) {
    Collider2D* other = h.collider;
    if (other == &mover || h.fixture->GetBody() == mover.body_) continue;
    if (!physics_.LayersCollide(mover.layer_, other->layer_)) continue;
    if (std::find(crossed.begin(), crossed.end(), other) != crossed.end()) continue;
    if (HasPair(&mover, other)) continue;  // Box2D reports this pair itself
    // Ending inside: Box2D begins the pair in this step or the next.
    bool overlapsNow = false;
    for (b2Fixture* mine : mover.fixtures_)
      for (b2Fixture* theirs : other->fixtures_)
        overlapsNow = overlapsNow || b2TestOverlap(mine->GetShape(), 0, theirs->GetShape(), 0,
                                                   mine->GetBody()->GetTransform(), theirs->GetBody()->GetTransform());
    if (overlapsNow) continue;
    crossed.push_back(other);
    queue_.push_back({Kind::Cross, &mover, other, BodyObject(&mover), BodyObject(other)});
  }
}

void ContactRouter::Drain() {
  if (draining_) return;
  draining_ = true;
  // Also when a handler throws: the flag goes down and what is left is dropped.
  struct Reset {
    ContactRouter* router;
    ~Reset() {
      router->draining_ = false;
      router->queue_.clear();
    }
  } reset{this};
  // Handlers may queue more (a collider disabled in a handler queues its exits): index loop.
  for (std::size_t i = 0; i < queue_.size(); ++i) {
    Event e = queue_[i];
    Process(e);
  }
}

void ContactRouter::Process(const Event& e) {
  auto enter = [&](Collider2D* self, GameObject* selfBody, Collider2D* other) {
    auto send = [other](Component& c) { c.OnTriggerEnter2D(*other); };
    SendToObject(self->OwnerPtr(), send);
    SendToObject(selfBody, send);
  };
  auto exit = [&](Collider2D* self, GameObject* selfBody, Collider2D* other) {
    auto send = [other](Component& c) { c.OnTriggerExit2D(*other); };
    SendToObject(self->OwnerPtr(), send);
    SendToObject(selfBody, send);
  };
  switch (e.kind) {
    case Kind::Enter: {
      auto it = index_.find(MakeKey(e.a, e.b));
      if (it == index_.end() || pairs_[it->second].serial != e.serial) return;  // ended before it was told
      pairs_[it->second].announced = true;
      pairs_[it->second].enterStep = step_;
      enter(e.a, e.aBody, e.b);
      enter(e.b, e.bBody, e.a);
      return;
    }
    case Kind::Exit:
      exit(e.a, e.aBody, e.b);
      exit(e.b, e.bBody, e.a);
      return;
    case Kind::Cross:
      if (!e.a->IsLive() || !e.b->IsLive()) return;
      enter(e.a, e.aBody, e.b);
      enter(e.b, e.bBody, e.a);
      exit(e.a, e.aBody, e.b);
      exit(e.b, e.bBody, e.a);
      return;
    case Kind::Collision: {
      if (!e.a->IsLive() || !e.b->IsLive()) return;
      auto tell = [](Collider2D* self, GameObject* selfBody, Collider2D* other, Vec2 point, Vec2 normal, Vec2 rel) {
        Collision2D c;
        c.collider = other;
        c.otherCollider = self;
        c.gameObject = other->OwnerPtr();
        c.rigidbody = other->AttachedRigidbody();
        c.relativeVelocity = rel;
        c.point = point;
        c.normal = normal;
        auto send = [&c](Component& comp) { comp.OnCollisionEnter2D(c); };
        SendToObject(self->OwnerPtr(), send);
        SendToObject(selfBody, send);
      };
      // Box2D's normal points from a to b: towards b, away from a.
      tell(e.a, e.aBody, e.b, e.point, -e.normal, e.relativeVelocity);
      tell(e.b, e.bBody, e.a, e.point, e.normal, -e.relativeVelocity);
      return;
    }
  }
}

void ContactRouter::Deliver(long long step) {
  step_ = step;
  Drain();
  // No pair is added outside Box2D's step, so the table does not grow while we deliver.
  const std::size_t n = pairs_.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Pair& p = pairs_[i];
    if (!p.alive || !p.trigger || !p.announced || p.enterStep == step) continue;
    Collider2D* a = p.a;
    Collider2D* b = p.b;
    SendToObject(a->OwnerPtr(), [b](Component& c) { c.OnTriggerStay2D(*b); });
    SendToObject(BodyObject(a), [b](Component& c) { c.OnTriggerStay2D(*b); });
    if (!pairs_[i].alive) continue;  // a handler ended it: the exit has been delivered
    SendToObject(b->OwnerPtr(), [a](Component& c) { c.OnTriggerStay2D(*a); });
    SendToObject(BodyObject(b), [a](Component& c) { c.OnTriggerStay2D(*a); });
  }
  Drain();
}

}  // namespace ink
