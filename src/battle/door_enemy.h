#pragma once
// DoorEnemy: a door that creatures come out of. At creation it takes its exit point on the ground
// below itself and registers with every active spawner of the scene.
#include "engine/object/registry.h"

namespace inkfront {

class DoorEnemy : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<DoorEnemy>&) {}

  ink::Vec3 PointExit{0, 0, 0};

  void Awake() override;
};

}  // namespace inkfront
