/*
 * Turns a collider's shape parts into Box2D fixtures and keeps them in step with its settings. On
 * enable, Attach joins the nearest usable Rigidbody2D up the hierarchy or, with none, makes a
 * static body of its own, and then builds the fixtures; Detach undoes this. While attached, a
 * change of shape destroys the fixtures and builds them again on the same body. A non-null body_
 * means attached. The contact router is drained last, once the collider's own state is complete.
 */
#include "engine/physics/collider2d.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/contact_router.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/sweep_index.h"

namespace ink {
namespace {
// Box2D welds polygon points closer than half its linear slop (0.005); keep every shape larger.
constexpr float kMinHalfExtent = 0.005f;
constexpr float kMinScale = 1e-6f;
}  // namespace

Collider2D::~Collider2D() {
  // Normally gone already (OnDisable); no messages from a destructor.
  if (body_) Detach();
}

void Collider2D::OnEnable() {
  layer_ = Owner().Layer();
  Attach();
  physics_->router_->Drain();
}

void Collider2D::OnDisable() {
  // A null body_ makes the second call, from OnDestroy after a normal disable, do nothing.
  if (!body_) return;
  PhysicsWorld* physics = physics_;
  Detach();
  physics->router_->Drain();
}

void Collider2D::OnDestroy() { OnDisable(); }

void Collider2D::OnLayerChanged() {
  const int old = layer_;
  layer_ = Owner().Layer();
  if (indexed_ && old != layer_) physics_->sweepIndex_->LayerChanged(this, old);
  RefreshFilter();
}

void Collider2D::RefreshFilter() {
  for (b2Fixture* f : fixtures_) f->Refilter();
}

Rigidbody2D* Collider2D::FindHost() const {
  // The search starts at the collider's own object, so the nearest rigid body wins; one that is
  // inactive or has no body yet is passed over.
  for (const GameObject* o = OwnerPtr(); o; o = o->Parent())
    for (const auto& c : o->Components())
      if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get()); rb && rb->body_ && rb->IsActiveAndEnabled()) return rb;
  return nullptr;
}

void Collider2D::Attach() {
  physics_ = &PhysicsWorld::Of(Owner().GetWorld());
  serial_ = physics_->nextSerial_++;
  if (Rigidbody2D* rb = FindHost()) {
    attached_ = rb;
    body_ = rb->body_;
    ownsBody_ = false;
    rb->colliders_.push_back(this);
  } else {
    const Transform& t = GetTransform();
    const Vec2 position = t.Position().xy();
    const float angle = t.EulerAngles().z;
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position.Set(position.x, position.y);
    def.angle = angle * kDegToRad;
    body_ = physics_->world_->CreateBody(&def);
    ownsBody_ = true;
    physics_->AddStatic(t, body_, position, angle);
  }
  CreateFixtures();
  if (continuous_) physics_->AddContinuous(this);
  // Must follow CreateFixtures, which sets the localCenter_ that WorldCenter reads.
  sweepFrom_ = WorldCenter();
  if (attached_) attached_->CollidersChanged();
}

void Collider2D::Detach() {
  if (!body_) return;
  // Fixtures go while body_ is still set, and physics_ drops the static body before Box2D frees
  // it.
  DestroyFixtures();
  if (continuous_) physics_->RemoveContinuous(this);
  if (ownsBody_) {
    physics_->RemoveStatic(body_);
    physics_->world_->DestroyBody(body_);
  }
  Rigidbody2D* rb = attached_;
  body_ = nullptr;
  attached_ = nullptr;
  ownsBody_ = false;
  if (rb) {
    std::erase(rb->colliders_, this);
    rb->CollidersChanged();
  }
}

void Collider2D::CreateFixtures() {
  // Shapes live in the body's frame: its object's position and rotation, without scale.
  const Transform& bodyT = attached_ ? attached_->GetTransform() : GetTransform();
  Affine2 frame = Affine2::TRS(bodyT.Position().xy(), bodyT.EulerAngles().z, {1, 1});
  // m takes the collider's local space into the body's frame, so scale ends up in the shape. On
  // the body's own object at scale (2, 3), sx is 2 and sy is 3, and a 1 by 1 box without offset
  // gets corners at ±1 and ±1.5.
  Affine2 m = frame.Inverse().value_or(Affine2{}) * GetTransform().WorldMatrix();
  float sx = Vec2{m.a, m.b}.Length();
  float sy = Vec2{m.c, m.d}.Length();
  // Set before the early return, so WorldCenter also works for a collider squashed flat.
  localCenter_ = m.Apply(offset_);
  if (sx < kMinScale || sy < kMinScale) return;  // squashed flat: nothing to touch

  std::vector<ShapePart> parts;
  CollectParts(parts);
  b2FixtureDef def;
  def.friction = friction_.value;
  def.restitution = bounciness_.value;
  def.density = isTrigger_ ? 0.0f : 1.0f;  // triggers weigh nothing
  def.isSensor = isTrigger_;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  for (const ShapePart& part : parts) {
    if (part.kind == ShapePart::Kind::Circle) {
      // A Box2D circle has one radius, so one scale is picked: at (2, 3), X gives 2, Y gives 3,
      // and Larger gives 3.
      float k = part.radiusScale == ShapePart::RadiusScale::X   ? sx
                : part.radiusScale == ShapePart::RadiusScale::Y ? sy
                                                                 : std::max(sx, sy);
      b2CircleShape circle;
      Vec2 c = m.Apply(part.center);
      circle.m_p.Set(c.x, c.y);
      circle.m_radius = std::max(part.radius * k, kMinHalfExtent);
      // CreateFixture clones the shape, so a local one is enough.
      def.shape = &circle;
      fixtures_.push_back(body_->CreateFixture(&def));
    } else {
      // The minimum is divided by the scale because m multiplies it back: at sx 0.1 it is 0.05
      // here and 0.005 on the body.
      float hx = std::max(part.halfExtents.x, kMinHalfExtent / sx);
      float hy = std::max(part.halfExtents.y, kMinHalfExtent / sy);
      b2Vec2 corners[4];
      const Vec2 local[4] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
      for (int i = 0; i < 4; ++i) {
        Vec2 p = m.Apply(part.center + local[i]);
        corners[i].Set(p.x, p.y);
      }
      b2PolygonShape box;
      box.Set(corners, 4);  // takes the hull: mirrored corners come out wound correctly
      def.shape = &box;
      fixtures_.push_back(body_->CreateFixture(&def));
    }
  }
  if (!fixtures_.empty()) {
    physics_->sweepIndex_->Add(this);
    indexed_ = true;
  }
}

void Collider2D::DestroyFixtures() {
  // Box2D ends the touching contacts here (EndContact): the router queues their exits.
  for (b2Fixture* f : fixtures_) body_->DestroyFixture(f);
  fixtures_.clear();
  if (indexed_) {
    physics_->sweepIndex_->Remove(this);
    indexed_ = false;
  }
  physics_->router_->ColliderRemoved(this);
}

// Without a body the setters only store their values, and Attach builds from them later.
void Collider2D::ShapeChanged() {
  if (!body_) return;
  DestroyFixtures();
  CreateFixtures();
  if (attached_) attached_->CollidersChanged();
  physics_->router_->Drain();
}

void Collider2D::RefreshShape() { ShapeChanged(); }

void Collider2D::SetTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

void Collider2D::SetOffset(Vec2 offset) {
  offset_ = offset;
  ShapeChanged();
}

void Collider2D::SetFriction(float friction) {
  friction_.value = std::max(friction, 0.0f);
  // Contacts that already exist keep the friction Box2D mixed when they were made.
  for (b2Fixture* f : fixtures_) f->SetFriction(friction_.value);
}

void Collider2D::SetBounciness(float bounciness) {
  bounciness_.value = std::max(bounciness, 0.0f);
  for (b2Fixture* f : fixtures_) f->SetRestitution(bounciness_.value);
}

void Collider2D::SetContinuous(bool continuous) {
  if (continuous_ == continuous) return;
  continuous_ = continuous;
  if (!body_) return;
  if (continuous_) {
    physics_->AddContinuous(this);
    // The stored point may date from an earlier attach, so the sweep starts afresh from the
    // present centre.
    sweepFrom_ = WorldCenter();
  } else {
    physics_->RemoveContinuous(this);
  }
  // The body may become a swept mover, or stop being one.
  if (attached_) {
    attached_->CollidersChanged();
    physics_->router_->Drain();
  }
}

Vec2 Collider2D::WorldCenter() const {
  // While detached, the transform gives the centre; once attached, the body does, even where the
  // two differ.
  if (!body_) return GetTransform().TransformPoint(offset_);
  b2Vec2 p = body_->GetWorldPoint({localCenter_.x, localCenter_.y});
  return {p.x, p.y};
}

// False when there are no fixtures, as when detached or squashed flat.
bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
  for (b2Fixture* f : fixtures_)
    if (f->TestPoint({worldPoint.x, worldPoint.y})) return true;
  return false;
}

}  // namespace ink
