#pragma once
// Rigidbody2D: puts its object under physics. Colliders on the object and on its children (down to
// the next Rigidbody2D) become fixtures of its body.
//   Dynamic:   moved by forces, gravity and contacts; writes its position and rotation back to the
//              transform after every fixed step.
//   Kinematic: moved only by its velocity or by its transform; pushes dynamic bodies. If all its
//              colliders are triggers it is simulated as a gravity-free dynamic body so it also
//              pairs with static colliders (see physics_world.h). If they are all continuous
//              too (a bullet), it is a swept mover: it stays out of Box2D's broadphase, moves by
//              its velocity or transform alone and finds its pairs by its own sweeps.
//   Static:    never moves by itself.
// Setting the transform of any body teleports it at the next fixed step, keeping its velocity.
// Units: world units, seconds, degrees; forces in mass·units/s², impulses in mass·units/s.
// Velocity and forces act on a running body: before it is enabled, only SetVelocity is kept.
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/enum_traits.h"
#include "engine/base/math.h"
#include "engine/object/component.h"
#include "engine/object/registry.h"
#include "engine/physics/physics_fields.h"

class b2Body;

namespace ink {

class Collider2D;
class PhysicsWorld;

enum class BodyType { Dynamic, Kinematic, Static };
enum class ForceMode { Force, Impulse };

template <>
struct EnumTraits<BodyType> {
  static constexpr std::array<std::pair<BodyType, std::string_view>, 3> values{
      {{BodyType::Dynamic, "Dynamic"}, {BodyType::Kinematic, "Kinematic"}, {BodyType::Static, "Static"}}};
};

class Rigidbody2D final : public Component {
 public:
  ~Rigidbody2D() override;

  static void Describe(TypeBuilder<Rigidbody2D>& t) {
    t.Field("bodyType", &Rigidbody2D::bodyType_)
        .Field("mass", &Rigidbody2D::mass_)
        .Field("gravityScale", &Rigidbody2D::gravityScale_)
        .Field("drag", &Rigidbody2D::drag_)
        .Field("angularDrag", &Rigidbody2D::angularDrag_)
        .Field("freezeRotation", &Rigidbody2D::freezeRotation_)
        .Field("bullet", &Rigidbody2D::bullet_);
  }

  BodyType GetBodyType() const { return bodyType_; }
  void SetBodyType(BodyType type);
  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  float AngularVelocity() const;  // degrees per second
  void SetAngularVelocity(float degreesPerSecond);
  // At the body's centre of mass. Force acts over the next step; Impulse changes velocity at once.
  void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
  void AddImpulse(Vec2 impulse) { AddForce(impulse, ForceMode::Impulse); }
  float GravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  // The whole body's mass; the colliders' shapes set only how it is spread (triggers weigh nothing).
  float Mass() const { return mass_.value; }
  void SetMass(float mass);  // values of zero or less are ignored
  bool FreezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);
  // Continuous collision of this (dynamic) body against other bodies: no tunnelling at speed.
  bool IsBullet() const { return bullet_; }
  void SetBullet(bool bullet);
  float Drag() const { return drag_.value; }
  void SetDrag(float drag);

  // The body's position in the world, world units (its transform's position after a step).
  Vec2 Position() const;
  bool IsAwake() const;
  void WakeUp();
  const std::vector<Collider2D*>& AttachedColliders() const { return colliders_; }
  // Null while the component is not running.
  b2Body* Body() const { return body_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class Collider2D;
  friend class PhysicsWorld;

  void Release();
  void CollidersChanged();
  void ApplyMass();
  void ApplySettings();
  bool IsTriggerMover() const;
  bool IsSweptMover() const;

  BodyType bodyType_ = BodyType::Dynamic;
  Positive mass_{1};
  float gravityScale_ = 1;
  NonNegative drag_{0};
  NonNegative angularDrag_{0.05f};
  bool freezeRotation_ = false;
  bool bullet_ = false;

  Vec2 pendingVelocity_;
  PhysicsWorld* physics_ = nullptr;
  b2Body* body_ = nullptr;
  std::vector<Collider2D*> colliders_;
  Vec2 syncedPosition_;
  float syncedAngle_ = 0;
  bool releasing_ = false;
  std::size_t physicsSlot_ = static_cast<std::size_t>(-1);  // its place in the physics world's list
};

}  // namespace ink
