// PhysicsWorld's queries: ray casts, overlaps and pointer picking.
#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/collider2d.h"
#include "engine/physics/contact_router.h"
#include "engine/physics/message_send.h"
#include "engine/physics/physics_world.h"

namespace ink {
namespace {

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// Tests the layer the object has now, not the collider's cached layer_. A fixture without a
// collider fails here, so callers may pass ColliderOf's result unchecked.
bool InMask(const Collider2D* c, std::uint32_t mask) {
  return c && (mask & LayerBit(c->OwnerPtr()->Layer())) != 0;
}

// Collects the distinct colliders whose fixtures pass `test` inside an AABB.
template <class Test>
std::vector<Collider2D*> Query(const b2World& world, b2AABB box, std::uint32_t mask, Test test) {
  class Callback final : public b2QueryCallback {
   public:
    Callback(std::uint32_t mask, Test& test) : mask_(mask), test_(test) {}
    bool ReportFixture(b2Fixture* f) override {
      Collider2D* c = ColliderOf(f);
      // The cheap tests run before the geometric one. A collider made of several fixtures is
      // listed once, and a fixture that fails test_ does not rule out a later one of the same
      // collider.
      if (InMask(c, mask_) && std::find(found.begin(), found.end(), c) == found.end() && test_(f))
        found.push_back(c);
      return true;
    }
    std::vector<Collider2D*> found;

   private:
    std::uint32_t mask_;
    Test& test_;
  };
  Callback callback(mask, test);
  // Box2D reports candidates by their enlarged tree boxes, so a reported fixture may lie outside
  // the box; test has the final say.
  world.QueryAABB(&callback, box);
  // A member of a local is not moved implicitly on return; without std::move the vector would be
  // copied.
  return std::move(callback.found);
}

}  // namespace

std::optional<RaycastHit2D> PhysicsWorld::RayCast(Vec2 from, Vec2 to, std::uint32_t mask, bool hitTriggers) const {
  // Box2D asserts on a ray of zero length, so anything shorter than about 1e-6 units counts as no
  // hit.
  if ((to - from).LengthSquared() < 1e-12f) return std::nullopt;
  class Callback final : public b2RayCastCallback {
   public:
    Callback(std::uint32_t mask, bool triggers) : mask_(mask), triggers_(triggers) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
      Collider2D* c = ColliderOf(f);
      if (!InMask(c, mask_) || (!triggers_ && f->IsSensor())) return -1;  // ignore, go on
      hit = RaycastHit2D{c, {point.x, point.y}, {normal.x, normal.y}, 0, fraction};
      // Fixtures arrive in no particular order. After a hit at 0.6 the ray is cut there, so a
      // later report at 0.2 replaces it and the last one stored is the nearest.
      return fraction;  // look only for nearer hits from now on
    }
    std::optional<RaycastHit2D> hit;

   private:
    std::uint32_t mask_;
    bool triggers_;
  };
  Callback callback(mask, hitTriggers);
  world_->RayCast(&callback, {from.x, from.y}, {to.x, to.y});
  // A ray 10 units long that hits at fraction 0.25 gives a distance of 2.5.
  if (callback.hit) callback.hit->distance = (to - from).Length() * callback.hit->fraction;
  return callback.hit;
}

// Triggers are included, as this query has no switch like RayCast's hitTriggers.
std::vector<Collider2D*> PhysicsWorld::OverlapCircle(Vec2 center, float radius, std::uint32_t mask) const {
  b2CircleShape circle;
  circle.m_radius = std::max(radius, 0.0f);
  b2Transform at({center.x, center.y}, b2Rot(0));
  b2AABB box;
  box.lowerBound = {center.x - radius, center.y - radius};
  box.upperBound = {center.x + radius, center.y + radius};
  return Query(*world_, box, mask, [&](b2Fixture* f) {
    for (int child = 0; child < f->GetShape()->GetChildCount(); ++child)
      if (b2TestOverlap(&circle, 0, f->GetShape(), child, at, f->GetBody()->GetTransform())) return true;
    return false;
  });
}

std::vector<Collider2D*> PhysicsWorld::OverlapPoint(Vec2 point, std::uint32_t mask) const {
  // The small box only gathers candidates; TestPoint then decides on the exact point.
  constexpr float kHalf = 0.001f;
  b2AABB box;
  box.lowerBound = {point.x - kHalf, point.y - kHalf};
  box.upperBound = {point.x + kHalf, point.y + kHalf};
  b2Vec2 p(point.x, point.y);
  return Query(*world_, box, mask, [&](b2Fixture* f) { return f->TestPoint(p); });
}

Collider2D* PhysicsWorld::PickAt(Vec2 worldPoint, std::uint32_t mask) const {
  Collider2D* best = nullptr;
  float bestZ = 0;
  for (Collider2D* c : OverlapPoint(worldPoint, mask)) {
    if (!c->IsActiveAndEnabled()) continue;
    float z = c->GetTransform().Position().z;
    // The lowest z wins, and at equal z the collider that joined last: with z 0, -1 and -1, the
    // later of the two at -1.
    if (!best || z < bestZ || (z == bestZ && c->serial_ > best->serial_)) {
      best = c;
      bestZ = z;
    }
  }
  return best;
}

bool PhysicsWorld::DispatchPointerDown(Vec2 worldPoint, std::uint32_t mask) {
  Collider2D* c = PickAt(worldPoint, mask);
  // The result tells whether a collider was picked, not whether a component handled the message.
  if (!c) return false;
  SendToObject(c->OwnerPtr(), kHookPointerDown, [](Component& comp) { comp.OnPointerDown(); });
  router_->Drain();  // a handler that disabled a collider has exits to deliver
  return true;
}

}  // namespace ink
