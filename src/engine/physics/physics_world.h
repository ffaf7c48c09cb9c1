#pragma once
// PhysicsWorld: the world system that owns the Box2D world. Each fixed step (50 Hz of game time) it
//   1. moves bodies whose transforms were changed by game code (teleports),
//   2. steps Box2D (8 velocity, 3 position iterations) while buffering contact callbacks,
//   3. moves swept movers by their velocity and writes dynamic and kinematic bodies back to their
//      transforms,
//   4. sweeps continuous trigger colliders along the step's movement (swept movers also pair),
//   5. delivers trigger enter/exit, collision enter and then trigger stay messages.
// No game code runs inside Box2D's step, so handlers may create, move and destroy anything.
//
// Pairing rules (Box2D's, plus one of ours):
//   - A pair needs at least one dynamic body. A collider without a Rigidbody2D is static.
//   - A Kinematic Rigidbody2D whose colliders are all triggers is simulated as a dynamic body with
//     no gravity and no damping, so a trigger-only mover (a bullet, a pickup zone on a lift) pairs
//     with static colliders. Sensors push nothing, so it still moves only as told. A kinematic body
//     with any solid collider is a true kinematic body and pairs only with dynamic bodies.
//   - A trigger mover whose colliders are all continuous (a bullet) is a swept mover: its body
//     stays out of Box2D's broadphase and its sweep also finds its pairs, with every collider on a
//     layer it meets, from where the shapes are after the step: enter when they overlap, stay while
//     they do, exit when they part. What it enters in a step, ending inside or passing through,
//     goes out in the order its path met them. Queries (ray casts, overlaps, picking) do not see
//     swept movers.
//   - Layers: each collider's category is (1 << its object's layer) and its mask is that layer's
//     row of the matrix below. Box2D's own filter bits are 16 wide, so the 32-layer test is our
//     contact filter (called when two fixtures' bounding boxes first meet). Layer and matrix changes
//     at run time take effect at the next step: pairs that may no longer meet end with an exit.
//
// Units: world units, seconds, degrees. Layer masks are bit sets of layer indices (0..31).
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ordered_slots.h"
#include "engine/object/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"

class b2World;
class b2Body;

namespace ink {

class Collider2D;
class Rigidbody2D;
class ContactRouter;
class SweepIndex;

inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
inline constexpr std::uint32_t LayerBit(int layer) { return 1u << static_cast<unsigned>(layer); }

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point;
  Vec2 normal;          // surface normal at the hit
  float distance = 0;   // from the ray's start, world units
  float fraction = 0;   // along the ray, 0..1
};

class PhysicsWorld final : public WorldSystem {
 public:
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;

  explicit PhysicsWorld(Vec2 gravity = {0, -9.81f});
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The world's physics, added on first use.
  static PhysicsWorld& Of(World& world);

  Vec2 Gravity() const;
  void SetGravity(Vec2 gravity);  // world units / s²; wakes every body

  // The layer collision matrix; every pair of layers collides until told otherwise.
  void SetLayerCollision(int layerA, int layerB, bool collide);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;
  std::uint32_t CollisionMask(int layer) const;

  // Queries, against the state after the last step. Triggers are included unless told otherwise.
  std::optional<RaycastHit2D> RayCast(Vec2 from, Vec2 to, std::uint32_t layerMask = kAllLayers,
                                      bool hitTriggers = true) const;
  std::vector<Collider2D*> OverlapCircle(Vec2 center, float radius, std::uint32_t layerMask = kAllLayers) const;
  std::vector<Collider2D*> OverlapPoint(Vec2 point, std::uint32_t layerMask = kAllLayers) const;

  // Pointer presses. The topmost collider under the point is the one whose object is nearest the
  // camera (lowest z); between equals, the one enabled last. Triggers count.
  Collider2D* PickAt(Vec2 worldPoint, std::uint32_t layerMask = kAllLayers) const;
  // Calls OnPointerDown on the running components of the picked collider's object; false when
  // nothing was under the point.
  bool DispatchPointerDown(Vec2 worldPoint, std::uint32_t layerMask = kAllLayers);

  void FixedStep(float dt) override;
  long long StepCount() const { return step_; }

  // For joints and other direct use (the ragdoll). Do not destroy bodies owned by components.
  b2World& Box2D() { return *world_; }

 private:
  friend class Collider2D;
  friend class Rigidbody2D;
  friend class ContactRouter;

  bool LayersCollide(int layerA, int layerB) const { return (masks_[layerA] & LayerBit(layerB)) != 0; }
  void RefreshAllFilters();
  void AddRigidbody(Rigidbody2D* body);
  void RemoveRigidbody(Rigidbody2D* body);
  void AddStatic(const Transform& transform, b2Body* body, Vec2 position, float angle);
  void RemoveStatic(const b2Body* body);
  void AddContinuous(Collider2D* collider);
  void RemoveContinuous(Collider2D* collider);
  void SyncTransformsToBodies();
  void SyncBodiesToTransforms();
  void MoveSweptBodies(float dt);

  std::unique_ptr<b2World> world_;
  std::unique_ptr<ContactRouter> router_;
  std::unique_ptr<SweepIndex> sweepIndex_;  // what continuous movers' segments could cross
  std::uint32_t masks_[32];
  OrderedSlots<Rigidbody2D, &Rigidbody2D::physicsSlot_> rigidbodies_;  // in the order they were enabled
  // A collider's own static body and the transform it follows, packed so that the sync reads
  // only the transforms of those that did not move.
  struct StaticPlace {
    const Transform* transform;
    b2Body* body;
    Vec2 position;  // the transform it was last placed at
    float angle;
  };
  std::vector<StaticPlace> statics_;  // in the order the colliders joined
  OrderedSlots<Collider2D, &Collider2D::continuousSlot_> continuous_;  // swept in the order they joined
  std::uint64_t nextSerial_ = 1;
  long long step_ = 0;
};

}  // namespace ink
