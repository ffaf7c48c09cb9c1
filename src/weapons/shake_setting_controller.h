#pragma once
// ShakeSettingController: switches the camera-shake part of an explosion effect on or off, as the
// player's camera-shake setting says, when the effect is created.
#include "engine/object/ref.h"
#include "engine/object/registry.h"

namespace ink {
class CameraShake;
}

namespace inkfront {

class ShakeSettingController : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<ShakeSettingController>& t);

  ink::Ref<ink::CameraShake> cfxrEffect;  // the effect's shake

  void Awake() override;
};

}  // namespace inkfront
