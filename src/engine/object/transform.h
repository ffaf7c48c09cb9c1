#pragma once
// Transform: where an object is. Positions are in world units, angles in degrees. The view is a
// side view, so rotation about z turns an object in the picture; a rotation about y or x shows as
// the object's width or height foreshortened by its cosine (180 degrees about y mirrors it).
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
  void SetLocalPosition(Vec3 p) { localPosition_ = p; }
  Vec3 LocalEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vec3 e) { localEuler_ = e; }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }

  Vec3 Position() const;
  void SetPosition(Vec3 world);
  Vec3 EulerAngles() const;
  void SetEulerAngles(Vec3 world);
  // Product of the scales up the hierarchy.
  Vec3 LossyScale() const;

  void Translate(Vec3 delta) { localPosition_ += delta; }
  // Moves along the object's own axes (its right is +x as rotated and scaled in the world).
  void TranslateLocal(Vec3 delta);
  Vec2 Right() const;

  // Local-to-world for the picture plane.
  Affine2 LocalMatrix() const;
  Affine2 WorldMatrix() const;
  Vec2 TransformPoint(Vec2 local) const { return WorldMatrix().Apply(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return WorldMatrix().Inverse().value_or(Affine2{}).Apply(world); }

  // Hierarchy helpers, forwarding to the owner.
  int ChildCount() const;
  Transform* GetChild(int index) const;
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* Find(std::string_view path) const;

 private:
  GameObject& owner_;
  Vec3 localPosition_{};
  Vec3 localEuler_{};
  Vec3 localScale_{1, 1, 1};
};

}  // namespace ink
