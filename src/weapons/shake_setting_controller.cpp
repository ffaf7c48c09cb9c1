#include "weapons/shake_setting_controller.h"

#include "engine/render/camera_shake.h"
#include "meta/settings.h"

namespace inkfront {

void ShakeSettingController::Describe(ink::TypeBuilder<ShakeSettingController>& t) {
  t.Field("cfxrEffect", &ShakeSettingController::cfxrEffect);
}

// Awake runs before anything created with the effect starts, so a switched-off shake never begins.
void ShakeSettingController::Awake() {
  if (cfxrEffect) cfxrEffect->SetEnabled(Settings::CameraShaking);
}

}  // namespace inkfront
