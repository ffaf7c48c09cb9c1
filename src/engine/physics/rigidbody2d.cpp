#include "engine/physics/rigidbody2d.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/contact_router.h"
#include "engine/physics/physics_world.h"

namespace ink {
namespace {
b2BodyType ToBox2D(BodyType t) {
  switch (t) {
    case BodyType::Dynamic: return b2_dynamicBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
  }
  return b2_dynamicBody;
}
}  // namespace

Rigidbody2D::~Rigidbody2D() {
  if (body_) Release();
}

void Rigidbody2D::OnEnable() {
  physics_ = &PhysicsWorld::Of(Owner().GetWorld());
  const Transform& t = GetTransform();
  syncedPosition_ = t.Position().xy();
  syncedAngle_ = t.EulerAngles().z;
  b2BodyDef def;
  def.type = ToBox2D(bodyType_);
  def.position.Set(syncedPosition_.x, syncedPosition_.y);
  def.angle = syncedAngle_ * kDegToRad;
  def.linearVelocity.Set(pendingVelocity_.x, pendingVelocity_.y);
  body_ = physics_->world_->CreateBody(&def);
  physics_->AddRigidbody(this);
  CollidersChanged();
  // Colliders already running on this object or below now belong to this body.
  for (Collider2D* c : Owner().GetComponentsInChildren<Collider2D>())
    if (c->body_ && c->attached_ != this && c->FindHost() == this) {
      c->Detach();
      c->Attach();
    }
  physics_->router_->Drain();
}

void Rigidbody2D::OnDisable() {
  if (!body_) return;
  PhysicsWorld* physics = physics_;
  // Colliders stay in the world on whatever holds them next, unless they are going away too.
  bool keepColliders = Owner().ActiveInHierarchy() && !Owner().IsDestroying();
  std::vector<Collider2D*> colliders = colliders_;
  Release();
  if (keepColliders)
    for (Collider2D* c : colliders)
      if (!c->body_ && c->IsActiveAndEnabled() && c->Owner().ActiveInHierarchy() && !c->Owner().IsDestroying())
        c->Attach();
  physics->router_->Drain();
}

void Rigidbody2D::OnDestroy() { OnDisable(); }

void Rigidbody2D::Release() {
  pendingVelocity_ = Velocity();
  releasing_ = true;
  std::vector<Collider2D*> colliders = colliders_;
  for (Collider2D* c : colliders) c->Detach();
  releasing_ = false;
  physics_->RemoveRigidbody(this);
  physics_->world_->DestroyBody(body_);
  body_ = nullptr;
}

bool Rigidbody2D::IsTriggerMover() const {
  return bodyType_ == BodyType::Kinematic && !colliders_.empty() &&
         std::all_of(colliders_.begin(), colliders_.end(), [](const Collider2D* c) { return c->IsTrigger(); });
}

bool Rigidbody2D::IsSweptMover() const {
  return IsTriggerMover() &&
         std::all_of(colliders_.begin(), colliders_.end(), [](const Collider2D* c) { return c->Continuous(); });
}

void Rigidbody2D::CollidersChanged() {
  if (!body_ || releasing_) return;
  b2BodyType type = IsTriggerMover() ? b2_dynamicBody : ToBox2D(bodyType_);
  // SetType and SetEnabled end the body's contacts; their exits wait in the router for the
  // caller's Drain.
  if (body_->GetType() != type) body_->SetType(type);
  // A swept mover leaves Box2D's tree: its sweeps find its pairs (see physics_world.h). Pairs it
  // found itself end when Box2D takes over, which begins them again at the next step.
  const bool swept = IsSweptMover();
  if (!swept && !body_->IsEnabled())
    for (Collider2D* c : colliders_) physics_->router_->ColliderRemoved(c);
  body_->SetEnabled(!swept);
  ApplySettings();
  ApplyMass();
}

void Rigidbody2D::ApplySettings() {
  if (!body_) return;
  bool mover = IsTriggerMover();
  body_->SetGravityScale(mover ? 0.0f : gravityScale_);
  body_->SetLinearDamping(mover ? 0.0f : drag_.value);
  body_->SetAngularDamping(mover ? 0.0f : angularDrag_.value);
  body_->SetFixedRotation(freezeRotation_);
  body_->SetBullet(bullet_);
}

void Rigidbody2D::ApplyMass() {
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  // Box2D spreads a density of 1 over the solid shapes; scale that to the mass asked for.
  body_->ResetMassData();
  b2MassData md;
  body_->GetMassData(&md);
  float centerSq = b2Dot(md.center, md.center);
  float inertiaAtCenter = md.I - md.mass * centerSq;
  float factor = md.mass > 0 ? mass_.value / md.mass : 1.0f;
  md.mass = mass_.value;
  md.I = inertiaAtCenter > 0 ? inertiaAtCenter * factor + md.mass * centerSq : 0.0f;
  body_->SetMassData(&md);
}

void Rigidbody2D::SetBodyType(BodyType type) {
  if (bodyType_ == type) return;
  bodyType_ = type;
  if (!body_) return;
  CollidersChanged();
  physics_->router_->Drain();
}

Vec2 Rigidbody2D::Velocity() const {
  if (!body_) return pendingVelocity_;
  b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 v) {
  pendingVelocity_ = v;
  if (body_) body_->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::AngularVelocity() const { return body_ ? body_->GetAngularVelocity() * kRadToDeg : 0.0f; }

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (body_) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode mode) {
  // Kinematic trigger movers are dynamic inside Box2D; forces must still not move them.
  if (!body_ || bodyType_ != BodyType::Dynamic) return;
  if (mode == ForceMode::Impulse) body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
  else body_->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  ApplySettings();
  if (body_) body_->SetAwake(true);
}

void Rigidbody2D::SetMass(float mass) {
  if (!(mass > 0)) return;
  mass_.value = mass;
  ApplyMass();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  ApplySettings();
  ApplyMass();  // Box2D resets the mass when rotation is freed
}

void Rigidbody2D::SetBullet(bool bullet) {
  bullet_ = bullet;
  ApplySettings();
}

void Rigidbody2D::SetDrag(float drag) {
  drag_.value = std::max(drag, 0.0f);
  ApplySettings();
}

Vec2 Rigidbody2D::Position() const {
  if (!body_) return GetTransform().Position().xy();
  b2Vec2 p = body_->GetPosition();
  return {p.x, p.y};
}

bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }

void Rigidbody2D::WakeUp() {
  if (body_) body_->SetAwake(true);
}

}  // namespace ink
