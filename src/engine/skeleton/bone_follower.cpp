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
  if (!skeleton || !skeleton->HasSkeleton()) return;
  if (boneSerial_ != skeleton->SkeletonSerial() || boneLooked_ != bone) {
    boneIndex_ = skeleton->BoneIndex(bone);
    boneSerial_ = skeleton->SkeletonSerial();
    boneLooked_ = bone;
  }
  auto at = skeleton->BoneWorldPosition(boneIndex_);
  if (!at) return;
  Vec3 p = GetTransform().Position();
  GetTransform().SetPosition({*at + offset, p.z});
}

}  // namespace ink
