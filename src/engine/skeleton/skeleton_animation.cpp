/*
 * Runs a figure through each frame: LateUpdate advances the tracks, Pose writes the bones, and
 * Submit queues a callback that draws them. Pose has two sources, the animation tracks or, once
 * Ragdoll::Create has handed one over, the ragdoll's bodies. Skeleton and animation state are made
 * together from the same data, so checking `skeleton_` covers both.
 */
#include "engine/skeleton/skeleton_animation.h"

#include "engine/object/game_object.h"
#include "engine/render/draw_list.h"
#include "engine/render/vector_renderer.h"
#include "engine/skeleton/draw_skeletons.h"
#include "engine/skeleton/ragdoll.h"
#include "engine/time/clock.h"

namespace ink {
SkeletonAnimation::SkeletonAnimation() = default;
// Defined here because destroying the ragdoll pointer needs the full Ragdoll type, which the
// header only declares.
SkeletonAnimation::~SkeletonAnimation() = default;

void SkeletonAnimation::SetSkeleton(const std::string& path) {
  skeletonPath_ = path;
  SetSkeletonData(SkeletonData::Load(path));
}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
  // The old ragdoll indexes the old skeleton's bones, so it must go before Pose runs on the new
  // one.
  ragdoll_.reset();
  // The first skeleton gets serial 1, leaving 0 free for callers to mean "not looked up yet".
  ++skeletonSerial_;
  skeleton_ = std::make_unique<Skeleton>(data);
  skeleton_->SetFlipX(flipX_);
  state_ = std::make_unique<AnimationState>(std::move(data));
  Pose();
}

void SkeletonAnimation::Awake() {
  // A skeleton set from code before Awake wins, and the skin and start animation fields are then
  // not applied.
  if (skeletonPath_.empty() || skeleton_) return;
  SetSkeleton(skeletonPath_);
  if (!skinName_.empty()) SetSkin(skinName_);
  if (!startAnimation_.empty()) SetAnimation(0, startAnimation_, startLoop_);
  // Poses again so the bones already reflect the start animation before the first LateUpdate.
  Pose();
}

bool SkeletonAnimation::SetSkin(std::string_view name) {
  if (!skeleton_->SetSkin(name)) return false;
  skinName_ = std::string(name);
  return true;
}

bool SkeletonAnimation::SetMaterialColor(std::string_view material, std::string_view property, Color color) {
  if (material != kBodyMaterial || property != kFillColorProperty) return false;
  fillColor_ = color;
  return true;
}

// The bones turn at the next Pose; without a skeleton the flag is kept and applied when one is
// set.
void SkeletonAnimation::SetFlipX(bool flip) {
  flipX_ = flip;
  if (skeleton_) skeleton_->SetFlipX(flip);
}

void SkeletonAnimation::Advance(float deltaSeconds) {
  if (!skeleton_) return;
  // A ragdoll stops the tracks, but Pose below must still run to follow the bodies.
  if (!ragdoll_) state_->Update(deltaSeconds * timeScale_);
  Pose();
}

void SkeletonAnimation::Pose() {
  if (!skeleton_) return;
  if (ragdoll_) {
    ragdoll_->Apply(*skeleton_, RootTransform());
    // Returns before UpdateWorld, which would replace the ragdoll's transforms with ones built
    // from the local poses.
    return;
  }
  state_->Apply(*skeleton_);
  skeleton_->UpdateWorld();
}

void SkeletonAnimation::LateUpdate() { Advance(Time::DeltaTime()); }

// Removes the bodies from the physics world when the component is destroyed, without waiting for
// the destructor.
void SkeletonAnimation::OnDestroy() { ragdoll_.reset(); }

Affine2 SkeletonAnimation::RootTransform() const {
  // Without an owning object, skeleton space serves as world space.
  return OwnerPtr() ? WorldTransform() : Affine2::Identity();
}

std::optional<Vec2> SkeletonAnimation::BoneWorldPosition(std::string_view bone) const {
  return BoneWorldPosition(BoneIndex(bone));
}

int SkeletonAnimation::BoneIndex(std::string_view bone) const { return skeleton_ ? skeleton_->FindBone(bone) : -1; }

std::optional<Vec2> SkeletonAnimation::BoneWorldPosition(int index) const {
  // Only negative numbers are caught; an index from a previous skeleton must be looked up again
  // first.
  if (!skeleton_ || index < 0) return std::nullopt;
  return RootTransform().Apply(skeleton_->BonePosition(index));
}

void SkeletonAnimation::Draw(VectorRenderer& renderer) const {
  if (skeleton_) DrawSkeleton(renderer, *skeleton_, RootTransform(), fillColor_);
}

void SkeletonAnimation::Submit(DrawList& list, RenderSystem&) {
  // The callback holds a bare `this`, so the component must outlive its use; pose and colour are
  // read when it runs.
  if (skeleton_) list.AddCustom(sortingLayer, orderInLayer, [this](VectorRenderer& r) { Draw(r); });
}

}  // namespace ink
