#include "engine/object/transform.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/object/game_object.h"

namespace ink {

Transform* Transform::Parent() const {
  GameObject* p = owner_.Parent();
  return p ? &p->GetTransform() : nullptr;
}

namespace {
// The web build's standard library has no std::bit_cast.
std::uint32_t Bits(float f) {
  std::uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  return u;
}
}  // namespace

bool Transform::Same(Vec3 a, Vec3 b) {
  return Bits(a.x) == Bits(b.x) && Bits(a.y) == Bits(b.y) && Bits(a.z) == Bits(b.z);
}

const Affine2& Transform::LocalMatrix() const {
  if (!localValid_) {
    if (!linearValid_) {
      // Turning about x or y foreshortens the picture by the cosine: 180 degrees about y mirrors it.
      float sx = localScale_.x * std::cos(localEuler_.y * kDegToRad);
      float sy = localScale_.y * std::cos(localEuler_.x * kDegToRad);
      local_ = Affine2::TRS(localPosition_.xy(), localEuler_.z, {sx, sy});
      linearValid_ = true;
    }
    local_.tx = localPosition_.x;
    local_.ty = localPosition_.y;
    localValid_ = true;
  }
  return local_;
}

const Affine2& Transform::WorldMatrix() const {
  if (!worldValid_) {
    // Nearest parent first: the product's rounding is the one every earlier frame had.
    Affine2 m = LocalMatrix();
    for (Transform* p = Parent(); p; p = p->Parent()) m = p->LocalMatrix() * m;
    world_ = m;
    worldValid_ = true;
  }
  return world_;
}

const Affine2& Transform::InverseWorldMatrix() const {
  if (!inverseValid_) {
    inverseWorld_ = WorldMatrix().Inverse().value_or(Affine2{});
    inverseValid_ = true;
  }
  return inverseWorld_;
}

void Transform::WorldChanged(bool turned) {
  // Below a stale object everything may still be fresh (a child's matrix is composed from local
  // matrices, not from its parent's cache), so the whole subtree is visited.
  worldValid_ = inverseValid_ = positionValid_ = false;
  if (turned) eulerValid_ = false;
  for (GameObject* child : owner_.Children()) child->GetTransform().WorldChanged(turned);
}

Vec3 Transform::Position() const {
  if (!positionValid_) {
    Transform* p = Parent();
    if (!p) {
      position_ = localPosition_;
    } else {
      Vec2 xy = p->WorldMatrix().Apply(localPosition_.xy());
      position_ = {xy.x, xy.y, p->Position().z + localPosition_.z};
    }
    positionValid_ = true;
  }
  return position_;
}

void Transform::SetPosition(Vec3 world) {
  const Vec3 before = localPosition_;
  Transform* p = Parent();
  if (!p) {
    localPosition_ = world;
  } else {
    Vec2 xy = p->InverseWorldMatrix().Apply(world.xy());
    localPosition_ = {xy.x, xy.y, world.z - p->Position().z};
  }
  // Only now compared: the old and new values are local, whatever the parent.
  if (Same(localPosition_, before)) return;
  Moved();
}

Vec3 Transform::LocalForPlanePosition(Vec2 world, float localZ) const {
  const Transform* p = Parent();
  if (!p) return {world, localZ};
  // The depth goes through the parent's, as SetPosition(Position()) would take it.
  const float parentZ = p->Position().z;
  return {p->InverseWorldMatrix().Apply(world), (parentZ + localZ) - parentZ};
}

void Transform::SetPlanePosition(Vec2 world) {
  const Vec3 before = localPosition_;
  localPosition_ = LocalForPlanePosition(world, localPosition_.z);
  if (Same(localPosition_, before)) return;
  Transform* p = Parent();
  Moved();
  // The new world position is read next (colliders, muzzles), and the parent is at hand now.
  if (p) position_ = {p->WorldMatrix().Apply(localPosition_.xy()), p->Position().z + localPosition_.z};
  else position_ = localPosition_;
  positionValid_ = true;
}

Vec3 Transform::EulerAngles() const {
  if (!eulerValid_) {
    Vec3 e = localEuler_;
    for (Transform* p = Parent(); p; p = p->Parent()) e += p->localEuler_;
    auto wrap = [](float a) {
      a = std::fmod(a, 360.0f);
      return a < 0 ? a + 360.0f : a;
    };
    euler_ = {wrap(e.x), wrap(e.y), wrap(e.z)};
    eulerValid_ = true;
  }
  return euler_;
}

void Transform::SetEulerAngles(Vec3 world) {
  Vec3 parent{};
  for (Transform* p = Parent(); p; p = p->Parent()) parent += p->localEuler_;
  SetLocalEulerAngles(world - parent);
}

Vec3 Transform::LossyScale() const {
  Vec3 s = localScale_;
  for (Transform* p = Parent(); p; p = p->Parent())
    s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
  return s;
}

void Transform::TranslateLocal(Vec3 delta) {
  // Along the object's own rotated axes, unscaled, as a bullet flies along its own x.
  float r = EulerAngles().z * kDegToRad, cs = std::cos(r), sn = std::sin(r);
  Vec3 d{cs * delta.x - sn * delta.y, sn * delta.x + cs * delta.y, delta.z};
  SetPosition(Position() + d);
}

Vec2 Transform::Right() const { return WorldMatrix().ApplyVector({1, 0}).Normalized(); }

int Transform::ChildCount() const { return owner_.ChildCount(); }

Transform* Transform::GetChild(int index) const {
  GameObject* c = owner_.GetChild(index);
  return c ? &c->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  owner_.SetParent(parent ? &parent->Owner() : nullptr, worldPositionStays);
}

Transform* Transform::Find(std::string_view path) const {
  GameObject* o = owner_.Find(path);
  return o ? &o->GetTransform() : nullptr;
}

}  // namespace ink
