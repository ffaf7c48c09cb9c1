#include "engine/skeleton/bone_follower.h"

#include "engine/base/log.h"
#include "engine/object/game_object.h"

namespace ink {

void BoneFollower::Awake() {
  // The nearest figure on this object, above it, or beside it under a common parent.
  for (GameObject* o = &Owner(); o && !skeleton; o = o->Parent())
    skeleton = o->GetComponentInChildren<SkeletonAnimation>(true);
  if (!skeleton) Log::Error("BoneFollower on '" + Owner().Name() + "' finds no skeleton above it");
}

void BoneFollower::LateUpdate() {
  if (onDemand_ && Owner().ChildCount() == 0) return;  // placed when read
  Follow();
}

void BoneFollower::SetOnDemand(bool onDemand) {
  if (onDemand_ && !onDemand) Follow();
  onDemand_ = onDemand;
}

void BoneFollower::CatchUp() {
  if (onDemand_) Follow();
}

int BoneFollower::LookUpBone(const SkeletonAnimation& figure) {
  if (boneSerial_ != figure.SkeletonSerial() || boneFigure_ != &figure) {
    boneIndex_ = figure.BoneIndex(bone_);
    boneSerial_ = figure.SkeletonSerial();
    boneFigure_ = &figure;
  }
  return boneIndex_;
}

Vec2 BoneFollower::Target(const SkeletonAnimation& figure) const {
  // The figure's world matrix is cached until it moves.
  return figure.GetTransform().WorldMatrix().Apply(figure.GetSkeleton().BonePosition(boneIndex_)) + offset;
}

void BoneFollower::Follow() {
  SkeletonAnimation* figure = skeleton.Get();
  if (!figure || !figure->HasSkeleton() || LookUpBone(*figure) < 0) return;
  // A bone that stayed where it was changes nothing (the transform compares).
  GetTransform().SetPlanePosition(Target(*figure));
}

}  // namespace ink
