#pragma once
// Collider2D: the base of every collider shape. A collider joins the physics world when it is
// enabled and leaves it when disabled or destroyed (trigger pairs it was in end with an exit).
// It attaches to the nearest running Rigidbody2D on its object or up its parents, at its offset
// from that body; without one it gets a static body of its own that follows its transform.
//
// The shape is built from the object's world transform, including scale (LossyScale) and the
// mirroring of a 180° turn about y, when the collider is enabled or a shape setter is called. A
// later change of scale, or of a child collider's place relative to its body, needs RefreshShape().
// Every setter that changes the shape or isTrigger rebuilds the fixtures: pairs in progress end
// (exit) and begin again at the next step.
#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/object/component.h"
#include "engine/object/registry.h"
#include "engine/physics/physics_fields.h"

class b2Body;
class b2Fixture;

namespace ink {

class PhysicsWorld;
class Rigidbody2D;

class Collider2D : public Component {
 public:
  ~Collider2D() override;

  bool IsTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  Vec2 Offset() const { return offset_; }  // in the object's own (scaled) space
  void SetOffset(Vec2 offset);
  float Friction() const { return friction_.value; }
  void SetFriction(float friction);
  float Bounciness() const { return bounciness_.value; }  // 0 = no bounce, 1 = elastic
  void SetBounciness(float bounciness);
  // Continuous triggers are swept along each step's movement: whatever they cross between two
  // steps without ending inside gets trigger enter followed by exit. For fast movers (bullets)
  // that are moved by their transform or by velocity. Solid dynamic bodies use Rigidbody2D bullet.
  bool Continuous() const { return continuous_; }
  void SetContinuous(bool continuous);

  // True while the collider has fixtures in the physics world.
  bool IsLive() const { return !fixtures_.empty(); }
  Rigidbody2D* AttachedRigidbody() const { return attached_; }
  // The centre of the offset shape in the world, world units.
  Vec2 WorldCenter() const;
  bool OverlapPoint(Vec2 worldPoint) const;
  // Rebuilds the fixtures from the current transforms.
  void RefreshShape();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnLayerChanged() override;

 protected:
  // A piece of the shape in the collider object's local space (before scale). A circle's radius
  // scales by the larger axis scale, or by one axis for a capsule's end caps.
  struct ShapePart {
    enum class Kind { Box, Circle } kind = Kind::Box;
    enum class RadiusScale { Larger, X, Y } radiusScale = RadiusScale::Larger;
    Vec2 center;
    Vec2 halfExtents;  // box
    float radius = 0;  // circle
  };
  virtual void CollectParts(std::vector<ShapePart>& out) const = 0;
  // Called by shape setters of the subclasses.
  void ShapeChanged();

  template <class T>
  static void DescribeCommon(TypeBuilder<T>& t) {
    t.Field("isTrigger", static_cast<bool T::*>(&Collider2D::isTrigger_))
        .Field("offset", static_cast<Vec2 T::*>(&Collider2D::offset_))
        .Field("continuous", static_cast<bool T::*>(&Collider2D::continuous_))
        .Field("friction", static_cast<NonNegative T::*>(&Collider2D::friction_))
        .Field("bounciness", static_cast<NonNegative T::*>(&Collider2D::bounciness_));
  }

 private:
  friend class PhysicsWorld;
  friend class Rigidbody2D;
  friend class ContactRouter;
  friend class SweepIndex;

  Rigidbody2D* FindHost() const;
  void Attach();
  void Detach();
  void CreateFixtures();
  void DestroyFixtures();
  void RefreshFilter();
  bool CanRunInWorld() const;

  bool isTrigger_ = false;
  Vec2 offset_;
  bool continuous_ = false;
  NonNegative friction_{0.4f};
  NonNegative bounciness_{0};

  PhysicsWorld* physics_ = nullptr;
  Rigidbody2D* attached_ = nullptr;
  b2Body* body_ = nullptr;
  bool ownsBody_ = false;
  std::vector<b2Fixture*> fixtures_;
  // The contact router's live pairs of this collider, each with the other collider, so that
  // finding a pair reads only this list.
  struct PairLink {
    std::uint32_t slot;
    Collider2D* other;
  };
  std::vector<PairLink> pairSlots_;
  int layer_ = 0;           // the object's layer, cached for the contact filter
  Vec2 localCenter_;        // the offset centre in the body's frame
  Vec2 sweepFrom_;          // world centre at the end of the last step
  std::uint64_t serial_ = 0;  // order of joining, for picking and for sweep hits at one distance
  std::uint32_t indexSlot_ = 0;  // place in the sweep index's list of its layer
  std::size_t continuousSlot_ = static_cast<std::size_t>(-1);  // place in the physics world's continuous list
  bool indexed_ = false;
};

}  // namespace ink
