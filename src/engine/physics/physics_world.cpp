/*
 * Runs the fixed step and keeps engine transforms and Box2D bodies in agreement. For each
 * rigidbody and static collider it remembers the place last synchronised: a transform that differs
 * from it before the step was moved by game code and teleports its body, and after the step awake
 * bodies are written back and the memory renewed. Contacts go through the router, which is both
 * listener and filter, and messages leave it only at the end of the step.
 */
#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/collider2d.h"
#include "engine/physics/contact_router.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/sweep_index.h"

namespace ink {

PhysicsWorld::PhysicsWorld(Vec2 gravity)
    : world_(std::make_unique<b2World>(b2Vec2(gravity.x, gravity.y))),
      router_(std::make_unique<ContactRouter>(*this)),
      sweepIndex_(std::make_unique<SweepIndex>()) {
  std::fill(std::begin(masks_), std::end(masks_), kAllLayers);
  world_->SetContactListener(router_.get());
  world_->SetContactFilter(router_.get());
}

PhysicsWorld::~PhysicsWorld() {
  // Components outlive nothing of ours: the world tears its objects down before its systems.
  world_->SetContactListener(nullptr);
  // Members are destroyed in reverse order, so the router goes before world_, which must not be
  // left holding pointers to it.
  world_->SetContactFilter(nullptr);
}

PhysicsWorld& PhysicsWorld::Of(World& world) {
  if (auto* p = world.GetSystem<PhysicsWorld>()) return *p;
  return *world.AddSystem(std::make_unique<PhysicsWorld>());
}

Vec2 PhysicsWorld::Gravity() const {
  b2Vec2 g = world_->GetGravity();
  return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
  world_->SetGravity({gravity.x, gravity.y});
  // Box2D does not integrate sleeping bodies, so without this they would ignore the new gravity.
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
  if (a < 0 || b < 0 || a >= 32 || b >= 32) return;
  std::uint32_t before = masks_[a];
  if (collide) {
    masks_[a] |= LayerBit(b);
    masks_[b] |= LayerBit(a);
  } else {
    masks_[a] &= ~LayerBit(b);
    masks_[b] &= ~LayerBit(a);
  }
  // Both rows change together, so comparing row a is enough: clearing 3 against 5 drops bit 5 from
  // row 3 and bit 3 from row 5. An unchanged matrix skips the walk over every fixture.
  if (masks_[a] != before) RefreshAllFilters();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  // An invalid layer counts as not ignored here, though CollisionMask gives it an empty mask.
  if (a < 0 || b < 0 || a >= 32 || b >= 32) return false;
  return !LayersCollide(a, b);
}

std::uint32_t PhysicsWorld::CollisionMask(int layer) const {
  return layer >= 0 && layer < 32 ? masks_[layer] : 0;
}

void PhysicsWorld::RefreshAllFilters() {
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

void PhysicsWorld::AddRigidbody(Rigidbody2D* body) { rigidbodies_.Add(body); }
void PhysicsWorld::RemoveRigidbody(Rigidbody2D* body) { rigidbodies_.Remove(body); }
void PhysicsWorld::AddStatic(const Transform& transform, b2Body* body, Vec2 position, float angle) {
  statics_.push_back({&transform, body, position, angle});
}
void PhysicsWorld::RemoveStatic(const b2Body* body) {
  std::erase_if(statics_, [body](const StaticPlace& s) { return s.body == body; });
}
void PhysicsWorld::AddContinuous(Collider2D* c) { continuous_.Add(c); }
void PhysicsWorld::RemoveContinuous(Collider2D* c) { continuous_.Remove(c); }

namespace {

// Reads a transform's place in the picture plane.
void ReadPlace(const Transform& t, Vec2& position, float& degrees) {
  position = t.Position().xy();
  degrees = t.EulerAngles().z;  // cached by the transform until it or a parent turns
}

// Moves a body to where game code put its transform. Returns whether it moved.
bool Teleport(b2Body* body, const Transform& t, Vec2& syncedPosition, float& syncedAngle) {
  Vec2 p;
  float a;
  ReadPlace(t, p, a);
  // Exact comparison works because the remembered values were read from the same transform; a
  // tolerance would swallow small moves.
  if (p == syncedPosition && a == syncedAngle) return false;
  body->SetTransform({p.x, p.y}, a * kDegToRad);
  syncedPosition = p;
  syncedAngle = a;
  return true;
}

}  // namespace

void PhysicsWorld::SyncTransformsToBodies() {
  rigidbodies_.ForEach([](Rigidbody2D* rb) {
    if (Teleport(rb->body_, rb->GetTransform(), rb->syncedPosition_, rb->syncedAngle_) &&
        rb->body_->GetType() != b2_staticBody)
      rb->body_->SetAwake(true);
  });
  for (StaticPlace& s : statics_) {
    if (!Teleport(s.body, *s.transform, s.position, s.angle)) continue;
    // A moved static body does not wake what rests on it.
    for (b2ContactEdge* e = s.body->GetContactList(); e; e = e->next) e->other->SetAwake(true);
  }
}

void PhysicsWorld::SyncBodiesToTransforms() {
  rigidbodies_.ForEach([](Rigidbody2D* rb) {
    b2Body* body = rb->body_;
    if (body->GetType() == b2_staticBody || !body->IsAwake()) return;
    Transform& t = rb->GetTransform();
    b2Vec2 p = body->GetPosition();
    // Box2D's angle grows without bound and fmod keeps the sign: -450 becomes -90, then 270.
    float degrees = std::fmod(body->GetAngle() * kRadToDeg, 360.0f);
    if (degrees < 0) degrees += 360.0f;
    Vec3 now = t.Position();
    if (now.x != p.x || now.y != p.y) t.SetPosition({p.x, p.y, now.z});
    Vec3 e = t.EulerAngles();
    if (e.z != degrees) t.SetEulerAngles({e.x, e.y, degrees});
    // Remember what the transform reads back, so only a change by game code teleports the body.
    ReadPlace(t, rb->syncedPosition_, rb->syncedAngle_);
  });
}

void PhysicsWorld::MoveSweptBodies(float dt) {
  rigidbodies_.ForEach([dt](Rigidbody2D* rb) {
    b2Body* body = rb->body_;
    // Only swept movers have a disabled body, and Box2D's step passes those over, so they are
    // moved here.
    if (body->IsEnabled()) return;
    b2Vec2 v = body->GetLinearVelocity();
    float w = body->GetAngularVelocity();
    if (v.x == 0 && v.y == 0 && w == 0) return;
    // As Box2D integrates a gravity-free, undamped body, with its limits on a step's movement.
    const b2Vec2 translation = dt * v;
    // With Box2D's stock limit of 2 units a step, a speed of 150 at dt 0.02 would cover 3, so it
    // is cut to 100. The cut velocity is stored back on the body.
    if (b2Dot(translation, translation) > b2_maxTranslationSquared) v *= b2_maxTranslation / translation.Length();
    const float rotation = dt * w;
    if (rotation * rotation > b2_maxRotationSquared) w *= b2_maxRotation / b2Abs(rotation);
    body->SetLinearVelocity(v);
    body->SetAngularVelocity(w);
    body->SetTransform(body->GetPosition() + dt * v, body->GetAngle() + dt * w);
  });
}

void PhysicsWorld::FixedStep(float dt) {
  ++step_;
  router_->Compact();
  // The order matters: teleports come before the step so it starts from where game code put
  // things, and swept movers advance before the write-back so their transforms follow too.
  SyncTransformsToBodies();
  world_->Step(dt, kVelocityIterations, kPositionIterations);
  MoveSweptBodies(dt);
  SyncBodiesToTransforms();
  sweepIndex_->Invalidate();  // bodies moved: the first sweep lays it out again
  continuous_.ForEach([this](Collider2D* c) {
    // Other continuous colliders just move their start point along, so one that becomes a trigger
    // later does not sweep from a stale place.
    if (c->isTrigger_ && c->IsLive()) router_->Sweep(*c);
    else c->sweepFrom_ = c->WorldCenter();
  });
  router_->Deliver(step_);
}

}  // namespace ink
