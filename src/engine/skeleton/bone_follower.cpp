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

void BoneFollower::LateUpdate() { Follow(); }

void BoneFollower::Follow() {
  SkeletonAnimation* figure = skeleton.Get();
  if (!figure || !figure->HasSkeleton()) return;
  if (boneSerial_ != figure->SkeletonSerial() || boneFigure_ != figure) {
    boneIndex_ = figure->BoneIndex(bone_);
    boneSerial_ = figure->SkeletonSerial();
    boneFigure_ = figure;
  }
  if (boneIndex_ < 0) return;
  // The figure's world matrix is cached until it moves; a bone that stayed where it was changes
  // nothing (the transform compares).
  const Vec2 at = figure->GetTransform().WorldMatrix().Apply(figure->GetSkeleton().BonePosition(boneIndex_));
  GetTransform().SetPlanePosition(at + offset);
}

}  // namespace ink
