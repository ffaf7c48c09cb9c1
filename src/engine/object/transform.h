#pragma once
// Transform: where an object is. Positions are in world units, angles in degrees. The view is a
// side view, so rotation about z turns an object in the picture; a rotation about y or x shows as
// the object's width or height foreshortened by its cosine (180 degrees about y mirrors it).
// The local and world matrices, the world matrix's inverse and the world position are cached and
// marked stale, for this object and everything below it, whenever a local value or the parent
// changes; reading them costs nothing until then. The world matrix is composed from the parent
// nearest to the root down, exactly as it always was, so a cached value is bit for bit the one a
// fresh computation gives.
#include <string_view>

#include "engine/base/math.h"
#include "engine/base/affine.h"

namespace ink {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  GameObject& Owner() const { return owner_; }
  Transform* Parent() const;

  Vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    LocalChanged();
  }
  Vec3 LocalEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vec3 e) {
    localEuler_ = e;
    LocalChanged();
  }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) {
    localScale_ = s;
    LocalChanged();
  }

  Vec3 Position() const;
  void SetPosition(Vec3 world);
  Vec3 EulerAngles() const;
  void SetEulerAngles(Vec3 world);
  // Product of the scales up the hierarchy.
  Vec3 LossyScale() const;

  void Translate(Vec3 delta) {
    localPosition_ += delta;
    LocalChanged();
  }
  // Moves along the object's own axes (its right is +x as rotated and scaled in the world).
  void TranslateLocal(Vec3 delta);
  Vec2 Right() const;

  // Local-to-world for the picture plane.
  const Affine2& LocalMatrix() const;
  const Affine2& WorldMatrix() const;
  // The inverse of WorldMatrix (identity when the world matrix squashes the plane).
  const Affine2& InverseWorldMatrix() const;
  Vec2 TransformPoint(Vec2 local) const { return WorldMatrix().Apply(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return InverseWorldMatrix().Apply(world); }

  // Hierarchy helpers, forwarding to the owner.
  int ChildCount() const;
  Transform* GetChild(int index) const;
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* Find(std::string_view path) const;

  // The parent changed (the owner calls this): everything cached from the hierarchy is stale.
  void HierarchyChanged() { WorldChanged(); }

 private:
  void LocalChanged() {
    localValid_ = false;
    WorldChanged();
  }
  // Marks the world values of this object and of all below it stale.
  void WorldChanged();

  GameObject& owner_;
  Vec3 localPosition_{};
  Vec3 localEuler_{};
  Vec3 localScale_{1, 1, 1};
  mutable Affine2 local_;
  mutable Affine2 world_;
  mutable Affine2 inverseWorld_;
  mutable Vec3 position_{};
  mutable bool localValid_ = false;
  mutable bool worldValid_ = false;
  mutable bool inverseValid_ = false;
  mutable bool positionValid_ = false;
};

}  // namespace ink
