#pragma once
// BoneFollower: keeps its object at a bone of a skeleton (a hit area on the head, a muzzle on the
// hand), so colliders and anchors move with the animation. Runs after the skeleton has posed.
#include <string>
#include <utility>

#include "engine/object/registry.h"
#include "engine/skeleton/skeleton_animation.h"

namespace ink {

class BoneFollower : public Component {
 public:
  static void Describe(TypeBuilder<BoneFollower>& t) {
    t.Field("skeleton", &BoneFollower::skeleton).Field("bone", &BoneFollower::bone_).Field("offset", &BoneFollower::offset);
  }
  Ref<SkeletonAnimation> skeleton;  // the figure; by default the nearest one on, above or beside this object
  Vec2 offset;  // added to the bone's world position, world units

  const std::string& Bone() const { return bone_; }
  // Follows another bone from the next move on.
  void SetBone(std::string bone) {
    bone_ = std::move(bone);
    boneSerial_ = 0;
  }

  BoneFollower() { SetExecutionOrder(100); }  // after the figures have posed in LateUpdate
  void Awake() override;
  void LateUpdate() override;
  // Moves the object to the bone now.
  void Follow();

  // A follower nobody reads every frame (the muzzle of a weapon not held) follows on demand: it is
  // left where it is until a reader calls CatchUp, or it follows every frame again. While anything
  // hangs below its object, it follows every frame all the same.
  void SetOnDemand(bool onDemand);
  bool OnDemand() const { return onDemand_; }
  // Puts an on-demand follower at the bone, as the figure was posed last and stands now; its
  // readers call this first.
  void CatchUp();

 private:
  // The bone's number in the figure, or -1 when it has none.
  int LookUpBone(const SkeletonAnimation& figure);
  // Where the bone plus the offset is in the world, as posed last.
  Vec2 Target(const SkeletonAnimation& figure) const;

  std::string bone_;
  // The bone's number, looked up again whenever it follows another figure, the figure is given
  // another skeleton (serials start at 1) or the bone changes.
  int boneIndex_ = -1;
  const SkeletonAnimation* boneFigure_ = nullptr;
  unsigned boneSerial_ = 0;
  bool onDemand_ = false;
};

}  // namespace ink
