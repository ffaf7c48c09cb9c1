#include "engine/physics/contact_router.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/message_send.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/sweep_index.h"

namespace ink {
namespace {

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

Vec2 ToVec(b2Vec2 v) { return {v.x, v.y}; }

}  // namespace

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

std::uint32_t ContactRouter::FindPair(const Collider2D* a, const Collider2D* b) const {
  if (a == b) return kNoPair;
  // A hit area has a pair or two, a floor hundreds: walk the shorter list.
  const bool fromA = a->pairSlots_.size() <= b->pairSlots_.size();
  const Collider2D* other = fromA ? b : a;
  for (const Collider2D::PairLink& link : (fromA ? a : b)->pairSlots_)
    if (link.other == other) return link.slot;
  return kNoPair;
}

std::uint32_t ContactRouter::AddPair(const Pair& pair) {
  std::uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
    slots_[slot] = pair;
  } else {
    slot = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back(pair);
  }
  pair.a->pairSlots_.push_back({slot, pair.b});
  pair.b->pairSlots_.push_back({slot, pair.a});
  order_.push_back(slot);
  ++livePairs_;
  return slot;
}

void ContactRouter::BeginContact(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  Collider2D* a = ColliderOf(fa);
  Collider2D* b = ColliderOf(fb);
  if (!a || !b || a == b) return;
  if (std::uint32_t found = FindPair(a, b); found != kNoPair) {
    ++slots_[found].touching;
    return;
  }
  bool trigger = fa->IsSensor() || fb->IsSensor();
  Pair pair{a, b, nextSerial_++, 1, -1, trigger, false, true};
  const std::uint32_t slot = AddPair(pair);
  Event e{trigger ? Kind::Enter : Kind::Collision, a, b, BodyObject(a), BodyObject(b), pair.serial, slot, {}, {}, {}};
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
  const std::uint32_t slot = FindPair(a, b);
  if (slot == kNoPair) return;
  if (--slots_[slot].touching > 0) return;
  EndPair(slot);
}

void ContactRouter::EndPair(std::uint32_t slot) {
  Pair& p = slots_[slot];
  p.alive = false;
  hasDead_ = true;
  --livePairs_;
  auto unlist = [slot](std::vector<Collider2D::PairLink>& links) {
    auto it = std::find_if(links.begin(), links.end(), [slot](const Collider2D::PairLink& l) { return l.slot == slot; });
    *it = links.back();
    links.pop_back();
  };
  unlist(p.a->pairSlots_);
  unlist(p.b->pairSlots_);
  if (p.trigger && p.announced) queue_.push_back({Kind::Exit, p.a, p.b, BodyObject(p.a), BodyObject(p.b)});
}

void ContactRouter::ColliderRemoved(Collider2D* c) {
  // Box2D has ended every touching contact of the fixtures; this catches pairs it did not report,
  // in the order they began, as their exits always came.
  endingSlots_.clear();
  for (const Collider2D::PairLink& link : c->pairSlots_) endingSlots_.push_back(link.slot);
  EndCollected();
}

void ContactRouter::EndCollected() {
  std::sort(endingSlots_.begin(), endingSlots_.end(),
            [this](std::uint32_t x, std::uint32_t y) { return slots_[x].serial < slots_[y].serial; });
  for (std::uint32_t slot : endingSlots_) EndPair(slot);
}

void ContactRouter::Compact() {
  if (!hasDead_ || draining_) return;
  std::erase_if(order_, [this](std::uint32_t slot) {
    if (slots_[slot].alive) return false;
    freeSlots_.push_back(slot);
    return true;
  });
  hasDead_ = false;
}

bool ContactRouter::Overlaps(const Collider2D& a, const Collider2D& b) {
  for (b2Fixture* mine : a.fixtures_)
    for (b2Fixture* theirs : b.fixtures_)
      if (b2TestOverlap(mine->GetShape(), 0, theirs->GetShape(), 0, mine->GetBody()->GetTransform(),
                        theirs->GetBody()->GetTransform()))
        return true;
  return false;
}

void ContactRouter::EndParted(Collider2D& mover) {
  // All of a swept mover's pairs are its own: Box2D does not see it.
  endingSlots_.clear();
  for (const Collider2D::PairLink& link : mover.pairSlots_)
    if (!physics_.LayersCollide(mover.layer_, link.other->layer_) || !Overlaps(mover, *link.other))
      endingSlots_.push_back(link.slot);
  EndCollected();
}

void ContactRouter::Sweep(Collider2D& mover) {
  const Vec2 to = mover.WorldCenter();
  const Vec2 from = mover.sweepFrom_;
  mover.sweepFrom_ = to;
  const bool moved = (to - from).LengthSquared() >= 1e-10f;
  // A swept mover is outside Box2D's tree: its pairs are found here as well.
  const bool pairs = !mover.body_->IsEnabled();
  if (!moved && !pairs) return;
  if (pairs) EndParted(mover);

  // Only the colliders on layers this mover meets whose bounds the segment (or, when it pairs by
  // itself, the mover's own bounds) touches are tested, each fixture by Box2D's own ray cast; what
  // the mover can never cross (its own body, colliders it already pairs with) is dropped first.
  // The segment is never clipped at a first hit: everything crossed behind it still hears of the
  // mover, and only the handlers, when the events are delivered, decide which hit spends a bullet.
  sweepHits_.clear();
  b2RayCastInput input;
  input.p1.Set(from.x, from.y);
  input.p2.Set(to.x, to.y);
  input.maxFraction = 1.0f;
  SweepIndex::Box own{};
  if (pairs) own = SweepIndex::BoundsOf(mover);
  auto consider = [&](Collider2D* other, const SweepIndex::Box& bounds) {
    if (other == &mover || other->body_ == mover.body_ || !physics_.LayersCollide(mover.layer_, other->layer_) ||
        HasPair(&mover, other))
      return;
    float entry = 2;  // where along the segment the path first meets the collider; 2 when it does not
    if (moved && (!pairs || SweepIndex::Touches(bounds, from, to)))
      for (b2Fixture* f : other->fixtures_) {
        b2RayCastOutput out;
        if (f->RayCast(&out, input, 0)) entry = std::min(entry, out.fraction);
      }
    if (!pairs) {
      // Ending inside: Box2D begins the pair in this step or the next.
      if (entry <= 1 && !Overlaps(mover, *other)) sweepHits_.push_back({entry, other, false});
      return;
    }
    if (bounds.Overlaps(own) && Overlaps(mover, *other)) sweepHits_.push_back({std::min(entry, 1.0f), other, true});
    else if (entry <= 1) sweepHits_.push_back({entry, other, false});
  };
  const std::uint32_t layers = physics_.CollisionMask(mover.layer_);
  if (pairs) {
    SweepIndex::Box region = own;
    region.minX = std::min({region.minX, from.x, to.x});
    region.minY = std::min({region.minY, from.y, to.y});
    region.maxX = std::max({region.maxX, from.x, to.x});
    region.maxY = std::max({region.maxY, from.y, to.y});
    physics_.sweepIndex_->Query(region, layers, consider);
  } else {
    physics_.sweepIndex_->Query(from, to, layers, consider);
  }
  if (sweepHits_.empty()) return;
  // In the order the path met them; at one place (two soldiers standing in one spot), the
  // collider that joined last first. The same in every build, whatever order the index offered
  // them in. A sweep meets a handful: an insertion sort, which allocates nothing.
  auto before = [](const Hit& x, const Hit& y) {
    if (x.fraction != y.fraction) return x.fraction < y.fraction;
    return x.collider->serial_ > y.collider->serial_;
  };
  for (std::size_t i = 1; i < sweepHits_.size(); ++i)
    for (std::size_t j = i; j > 0 && before(sweepHits_[j], sweepHits_[j - 1]); --j)
      std::swap(sweepHits_[j], sweepHits_[j - 1]);

  for (const Hit& hit : sweepHits_) {
    Collider2D* other = hit.collider;
    if (!hit.inside) {
      queue_.push_back({Kind::Cross, &mover, other, BodyObject(&mover), BodyObject(other)});
      continue;
    }
    const Pair pair{&mover, other, nextSerial_++, 1, -1, true, false, true};
    const std::uint32_t slot = AddPair(pair);
    queue_.push_back({Kind::Enter, &mover, other, BodyObject(&mover), BodyObject(other), pair.serial, slot, {}, {}, {}});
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
    SendToObject(self->OwnerPtr(), kHookTriggerEnter, send);
    SendToObject(selfBody, kHookTriggerEnter, send);
  };
  auto exit = [&](Collider2D* self, GameObject* selfBody, Collider2D* other) {
    auto send = [other](Component& c) { c.OnTriggerExit2D(*other); };
    SendToObject(self->OwnerPtr(), kHookTriggerExit, send);
    SendToObject(selfBody, kHookTriggerExit, send);
  };
  switch (e.kind) {
    case Kind::Enter: {
      Pair& p = slots_[e.slot];
      if (!p.alive || p.serial != e.serial) return;  // ended before it was told
      p.announced = true;
      p.enterStep = step_;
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
        SendToObject(self->OwnerPtr(), kHookCollisionEnter, send);
        SendToObject(selfBody, kHookCollisionEnter, send);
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
  const std::size_t n = order_.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Pair& p = slots_[order_[i]];
    if (!p.alive || !p.trigger || !p.announced || p.enterStep == step) continue;
    Collider2D* a = p.a;
    Collider2D* b = p.b;
    SendToObject(a->OwnerPtr(), kHookTriggerStay, [b](Component& c) { c.OnTriggerStay2D(*b); });
    SendToObject(BodyObject(a), kHookTriggerStay, [b](Component& c) { c.OnTriggerStay2D(*b); });
    if (!slots_[order_[i]].alive) continue;  // a handler ended it: the exit has been delivered
    SendToObject(b->OwnerPtr(), kHookTriggerStay, [a](Component& c) { c.OnTriggerStay2D(*a); });
    SendToObject(BodyObject(b), kHookTriggerStay, [a](Component& c) { c.OnTriggerStay2D(*a); });
  }
  Drain();
}

}  // namespace ink
