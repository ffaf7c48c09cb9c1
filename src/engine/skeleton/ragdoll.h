#pragma once
// Ragdoll: a dead figure's bones as Box2D bodies. Each bone whose data has a "ragdoll" shape gets
// a body (a box along the bone, or a circle such as the head) placed where the bone is drawn now;
// bodies are joined at the bones' starts by revolute joints limited relative to the setup pose
// (widened to include the current pose, so no joint starts out broken). Bones without a shape
// ride rigidly on the nearest body above them (hands on forearms, feet on shins), the root and
// hip on the first body below them.
//
// Filtering: every part is in category kCategory and collides with every category in `mask`
// except kCategory itself, so parts of one (or several) ragdolls never collide with each other
// while they land on the floor. Contacts of ragdoll parts reach no component (their fixtures
// carry no Collider2D).
//
// Units: world units, seconds; velocity in world units per second.
#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/affine.h"

class b2World;
class b2Body;

namespace ink {

class SkeletonAnimation;
class Skeleton;

struct RagdollOptions {
  std::uint16_t mask = 0xFFFF;   // categories the parts collide with (kCategory is removed)
  float density = 1;             // mass per square world unit
  float friction = 0.7f;
  float restitution = 0.05f;
  float linearDamping = 0.1f;
  float angularDamping = 1.0f;
};

class Ragdoll {
 public:
  static constexpr std::uint16_t kCategory = 0x4000;

  // Builds the bodies from the figure's current pose in `world`, throws them with `rootVelocity`
  // and hands the ragdoll to the figure, which from then on follows it instead of its tracks.
  // Returns the ragdoll (owned by the figure; replaces an earlier one), or null when no bone has a
  // ragdoll shape. `world` must outlive the figure (the PhysicsWorld's b2World does).
  static Ragdoll* Create(SkeletonAnimation& figure, b2World& world, Vec2 rootVelocity, const RagdollOptions& options = {});

  ~Ragdoll();
  Ragdoll(const Ragdoll&) = delete;
  Ragdoll& operator=(const Ragdoll&) = delete;

  const std::vector<b2Body*>& Bodies() const { return bodies_; }
  // The body a bone rides on (its own or another's); null for an unknown bone.
  b2Body* BodyOf(int bone) const;
  // Writes every bone's skeleton-space transform from the bodies; `rootToWorld` is the figure's
  // root transform now.
  void Apply(Skeleton& skeleton, const Affine2& rootToWorld) const;

 private:
  Ragdoll(b2World& world) : world_(&world) {}

  b2World* world_;
  std::vector<b2Body*> bodies_;
  std::vector<int> driver_;          // per bone: index into bodies_
  std::vector<Affine2> offset_;      // per bone: bone transform in its driver body's frame
};

}  // namespace ink
