#pragma once
// UiBoneFollower: keeps a UI object (a label, an icon) at a bone of the SkeletonGraphic on its
// parent, so it rides along with the figure's animation. Runs after the figure has posed.
#include <string>

#include "engine/object/registry.h"

namespace ink {

class UiBoneFollower : public Component {
 public:
  static void Describe(TypeBuilder<UiBoneFollower>& t) {
    t.Field("bone", &UiBoneFollower::bone).Field("offset", &UiBoneFollower::offset);
  }
  std::string bone;
  Vec2 offset;  // added to the bone's position, reference pixels

  UiBoneFollower() { SetExecutionOrder(100); }
  void LateUpdate() override;
  void OnEnable() override { LateUpdate(); }
};

}  // namespace ink
