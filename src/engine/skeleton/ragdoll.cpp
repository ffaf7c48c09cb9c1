/*
 * Turns a posed figure into Box2D bodies and then turns the moving bodies back into bone
 * transforms. Create makes the bodies, assigns every bone a driver body and a fixed offset from
 * it, joins the bodies and hands the ragdoll to the figure. From then on the figure's Pose calls
 * Apply, which combines each driver body with the stored offset. Bone numbers index `driver_` and
 * `offset_`, so a ragdoll fits only the skeleton it was made from.
 */
#include "engine/skeleton/ragdoll.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/skeleton/skeleton_animation.h"

namespace ink {
namespace {

float AngleOf(const Affine2& t) { return std::atan2(t.b, t.a); }

// Removes whole turns from an angle difference: 170 minus -170 degrees gives 340, which becomes
// -20.
float Wrap(float radians) {
  while (radians > kPi) radians -= 2 * kPi;
  while (radians < -kPi) radians += 2 * kPi;
  return radians;
}

// The scale is always 1 because a body has none; a bone's scale and mirroring are kept in
// `offset_` instead.
Affine2 BodyTransform(const b2Body& body) {
  const b2Vec2 p = body.GetPosition();
  const float a = body.GetAngle();
  return Affine2::TRS({p.x, p.y}, a * kRadToDeg, {1, 1});
}

// Skeleton-space transforms of the setup pose, unmirrored.
std::vector<Affine2> SetupTransforms(const SkeletonData& data) {
  std::vector<Affine2> out(data.Bones().size());
  for (std::size_t i = 0; i < out.size(); ++i) {
    const BoneData& b = data.Bones()[i];
    const Affine2 local = Affine2::TRS(b.position, b.rotation, b.scale);
    // Reads the parent's finished transform, so parents must come before their children in the
    // bone list.
    out[i] = b.parent < 0 ? local : out[static_cast<std::size_t>(b.parent)] * local;
  }
  return out;
}

}  // namespace

Ragdoll* Ragdoll::Create(SkeletonAnimation& figure, b2World& world, Vec2 rootVelocity, const RagdollOptions& options) {
  // Brings the bone transforms up to date, since the bodies are placed from them. If the figure
  // already has a ragdoll, this pose comes from the old bodies. The figure must have a skeleton.
  figure.Pose();
  const Skeleton& skeleton = figure.GetSkeleton();
  const std::vector<BoneData>& bones = skeleton.Data().Bones();
  const Affine2 root = figure.RootTransform();
  // A negative determinant means an odd number of mirrorings: a flipped skeleton under an object
  // with negative x scale counts as unmirrored.
  const bool mirrored = (root * skeleton.BoneTransform(0)).Determinant() < 0;

  std::unique_ptr<Ragdoll> doll(new Ragdoll(world));
  doll->driver_.assign(bones.size(), -1);
  doll->offset_.resize(bones.size());
  std::vector<Affine2> now(bones.size());
  std::vector<int> bodyBone;  // bone of each body
  for (std::size_t i = 0; i < bones.size(); ++i) {
    now[i] = root * skeleton.BoneTransform(static_cast<int>(i));
    const RagdollPart& part = bones[i].ragdoll;
    if (part.shape == RagdollShape::None) continue;
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = {now[i].tx, now[i].ty};
    def.angle = AngleOf(now[i]);
    def.linearVelocity = {rootVelocity.x, rootVelocity.y};
    def.linearDamping = options.linearDamping;
    def.angularDamping = options.angularDamping;
    b2Body* body = world.CreateBody(&def);
    // Bone lengths are measured along its transform's x, which carries the bone's scale.
    const float scale = std::hypot(now[i].a, now[i].b);
    // A bone shorter than its part is wide still gets a box as long as the width, centred on the
    // bone's middle. With length 0.1 and width 0.3 the box is 0.3 long.
    const float length = std::max(bones[i].length * scale, part.width);
    b2PolygonShape box;
    b2CircleShape circle;
    b2FixtureDef fixture;
    if (part.shape == RagdollShape::Box) {
      box.SetAsBox(length * 0.5f, part.width * 0.5f, {bones[i].length * scale * 0.5f, 0}, 0);
      fixture.shape = &box;
    } else {
      circle.m_p = {bones[i].length * scale * 0.5f, 0};
      circle.m_radius = part.radius * scale;
      fixture.shape = &circle;
    }
    fixture.density = options.density;
    fixture.friction = options.friction;
    fixture.restitution = options.restitution;
    fixture.filter.categoryBits = kCategory;
    // Clearing the ragdoll bit keeps parts from colliding with each other: the default 0xFFFF
    // becomes 0xBFFF.
    fixture.filter.maskBits = static_cast<std::uint16_t>(options.mask & ~kCategory);
    body->CreateFixture(&fixture);
    doll->driver_[i] = static_cast<int>(doll->bodies_.size());
    doll->bodies_.push_back(body);
    bodyBone.push_back(static_cast<int>(i));
  }
  // Nothing has been handed over yet, so the figure keeps whatever ragdoll it had.
  if (doll->bodies_.empty()) return nullptr;

  // Bones without a body ride on their parent's; bones above every body on the first below them.
  for (std::size_t i = 0; i < bones.size(); ++i)
    if (doll->driver_[i] < 0 && bones[i].parent >= 0) doll->driver_[i] = doll->driver_[static_cast<std::size_t>(bones[i].parent)];
  // The pass above hands drivers down from parent to child in list order. Bones still without one
  // have no body among their ancestors and take body 0, so every entry in `driver_` is a valid
  // index afterwards.
  for (std::size_t i = 0; i < bones.size(); ++i)
    if (doll->driver_[i] < 0) doll->driver_[i] = 0;
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const Affine2 body = BodyTransform(*doll->bodies_[static_cast<std::size_t>(doll->driver_[i])]);
    // Stores the bone relative to its driver, so that body * offset gives back the drawn transform
    // exactly at the start. With an unrotated body at (2, 0) and a bone at (3, 0), the offset is
    // (1, 0).
    doll->offset_[i] = *body.Inverse() * now[i];
  }

  // Joints: each body to the body its parent rides on, at the bone's start.
  const std::vector<Affine2> setup = SetupTransforms(skeleton.Data());
  for (std::size_t b = 0; b < doll->bodies_.size(); ++b) {
    const int bone = bodyBone[b];
    const int parent = bones[static_cast<std::size_t>(bone)].parent;
    if (parent < 0) continue;
    const int parentBody = doll->driver_[static_cast<std::size_t>(parent)];
    // A bodiless hip rides on body 0, so when body 0 belongs to the hip's child the parent body is
    // the body itself, and a body can't be joined to itself. Other children of the hip are joined
    // to body 0.
    if (parentBody == static_cast<int>(b)) continue;
    b2Body* a = doll->bodies_[static_cast<std::size_t>(parentBody)];
    b2Body* c = doll->bodies_[b];
    const int parentBone = bodyBone[static_cast<std::size_t>(parentBody)];
    const float sign = mirrored ? -1.0f : 1.0f;
    // The angle is measured against the bone that owns the parent body, which may be further up
    // than the direct parent. Mirroring reverses the sense of rotation, hence the sign.
    const float reference = sign * Wrap(AngleOf(setup[static_cast<std::size_t>(bone)]) - AngleOf(setup[static_cast<std::size_t>(parentBone)]));
    const RagdollPart& part = bones[static_cast<std::size_t>(bone)].ragdoll;
    // Mirroring negates the limits and swaps them, so lower stays below upper: -10 to 120 degrees
    // becomes -120 to 10.
    float lower = (mirrored ? -part.upper : part.lower) * kDegToRad;
    float upper = (mirrored ? -part.lower : part.upper) * kDegToRad;
    const float current = Wrap(c->GetAngle() - a->GetAngle() - reference);
    // A pose outside the limits (a run's high knee) starts at its nearest limit instead of
    // being widened: widened limits let a limb prop the body up.
    (void)current;
    b2RevoluteJointDef joint;
    const Vec2 anchor = now[static_cast<std::size_t>(bone)].Origin();
    joint.Initialize(a, c, {anchor.x, anchor.y});
    // Initialize has just set the reference to the bodies' present angle difference. Overwriting
    // it with the setup pose's makes the limits count from the setup pose.
    joint.referenceAngle = reference;
    joint.enableLimit = true;
    joint.lowerAngle = lower;
    joint.upperAngle = upper;
    world.CreateJoint(&joint);
  }

  Ragdoll* raw = doll.get();
  // This assignment destroys an earlier ragdoll along with its bodies. It comes before Pose, which
  // then takes the bones from the new bodies.
  figure.ragdoll_ = std::move(doll);
  figure.Pose();
  return raw;
}

// Uses the stored world pointer, so the world must still exist when the figure lets go of the
// ragdoll.
Ragdoll::~Ragdoll() {
  // Destroying a body destroys its joints.
  for (b2Body* body : bodies_) world_->DestroyBody(body);
}

b2Body* Ragdoll::BodyOf(int bone) const {
  if (bone < 0 || static_cast<std::size_t>(bone) >= driver_.size()) return nullptr;
  return bodies_[static_cast<std::size_t>(driver_[static_cast<std::size_t>(bone)])];
}

// Overwrites the skeleton-space transforms directly and leaves the local poses alone, so a later
// UpdateWorld would undo the result. A root that can't be inverted, such as one with zero scale,
// is treated as identity.
void Ragdoll::Apply(Skeleton& skeleton, const Affine2& rootToWorld) const {
  const Affine2 worldToRoot = rootToWorld.Inverse().value_or(Affine2::Identity());
  for (std::size_t i = 0; i < driver_.size(); ++i) {
    const Affine2 body = BodyTransform(*bodies_[static_cast<std::size_t>(driver_[i])]);
    skeleton.SetBoneTransform(static_cast<int>(i), worldToRoot * body * offset_[i]);
  }
}

}  // namespace ink
