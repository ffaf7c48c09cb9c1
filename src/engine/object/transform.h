#pragma once
// Transform: where an object is. Positions are in world units, angles in degrees. The view is a
// side view, so rotation about z turns an object in the picture; a rotation about y or x shows as
// the object's width or height foreshortened by its cosine (180 degrees about y mirrors it).
// The local and world matrices, the world matrix's inverse, the world position and the world
// angles are cached and marked stale, for this object and everything below it, whenever a local
// value or the parent changes; reading them costs nothing until then. Setting a value it already
// has changes nothing, and a move alone keeps the rotation part of the local matrix (no sine or
// cosine) and every world angle. The world matrix is composed from the parent nearest to the root
// down, exactly as it always was, so a cached value is bit for bit the one a fresh computation
// gives.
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
    if (Same(p, localPosition_)) return;
    localPosition_ = p;
    Moved();
  }
  Vec3 LocalEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vec3 e) {
    if (Same(e, localEuler_)) return;
    localEuler_ = e;
    Turned();
  }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) {
    if (Same(s, localScale_)) return;
    localScale_ = s;
    Scaled();
  }

  Vec3 Position() const;
  void SetPosition(Vec3 world);
  // SetPosition({world, Position().z}) without reading this object's own world position.
  void SetPlanePosition(Vec2 world);
  // The local position SetPlanePosition(world) would give an object whose local depth is
  // `localZ`, under this object's parent as it stands now; changes nothing.
  Vec3 LocalForPlanePosition(Vec2 world, float localZ) const;
  Vec3 EulerAngles() const;
  void SetEulerAngles(Vec3 world);
  // Product of the scales up the hierarchy.
  Vec3 LossyScale() const;

  void Translate(Vec3 delta) { SetLocalPosition(localPosition_ + delta); }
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
  void HierarchyChanged() { WorldChanged(true); }

 private:
  // Bit for bit, so that -0 replacing 0 still counts as a change.
  static bool Same(Vec3 a, Vec3 b);
  void Moved() {
    localValid_ = false;
    WorldChanged(false);
  }
  void Scaled() {
    localValid_ = linearValid_ = false;
    WorldChanged(false);
  }
  void Turned() {
    localValid_ = linearValid_ = false;
    WorldChanged(true);
  }
  // Marks the world values of this object and of all below it stale; the world angles too when
  // `turned`.
  void WorldChanged(bool turned);

  GameObject& owner_;
  Vec3 localPosition_{};
  Vec3 localEuler_{};
  Vec3 localScale_{1, 1, 1};
  mutable Affine2 local_;
  mutable Affine2 world_;
  mutable Affine2 inverseWorld_;
  mutable Vec3 position_{};
  mutable Vec3 euler_{};
  mutable bool localValid_ = false;
  mutable bool linearValid_ = false;  // the rotation and scale part of local_
  mutable bool worldValid_ = false;
  mutable bool inverseValid_ = false;
  mutable bool positionValid_ = false;
  mutable bool eulerValid_ = false;
};

}  // namespace ink
