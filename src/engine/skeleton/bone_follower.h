#pragma once
// BoneFollower: keeps its object at a bone of a skeleton (a hit area on the head, a muzzle on the
// hand), so colliders and anchors move with the animation. Runs after the skeleton has posed.
#include <string>

#include "engine/object/registry.h"
#include "engine/skeleton/skeleton_animation.h"

namespace ink {

class BoneFollower : public Component {
 public:
  static void Describe(TypeBuilder<BoneFollower>& t) {
    t.Field("skeleton", &BoneFollower::skeleton).Field("bone", &BoneFollower::bone).Field("offset", &BoneFollower::offset);
  }
  Ref<SkeletonAnimation> skeleton;  // the figure; by default the nearest one on, above or beside this object
  std::string bone;
  Vec2 offset;  // added to the bone's world position, world units

  BoneFollower() { SetExecutionOrder(100); }  // after the figures have posed in LateUpdate
  void Awake() override;
  void LateUpdate() override;
  // Moves the object to the bone now.
  void Follow();

 private:
  // The bone's number, looked up once per skeleton the figure is given.
  int boneIndex_ = -1;
  unsigned boneSerial_ = 0;
  std::string boneLooked_;
};

}  // namespace ink
