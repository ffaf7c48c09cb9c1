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
  if (boneSerial_ != figure->SkeletonSerial() || boneLooked_ != bone) {
    boneIndex_ = figure->BoneIndex(bone);
    boneSerial_ = figure->SkeletonSerial();
    boneLooked_ = bone;
  }
  auto at = figure->BoneWorldPosition(boneIndex_);
  if (!at) return;
  // A bone that stayed where it was changes nothing below (the transform compares).
  GetTransform().SetPlanePosition(*at + offset);
}

}  // namespace ink
