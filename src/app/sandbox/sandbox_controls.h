#pragma once
// SandboxControls: makes the sandbox's widgets do something visible: the button drops a crate,
// the toggle switches slow motion, the bars fill and empty, the joystick pans the camera, and the
// status line shows what the trigger areas and the joystick report.
#include <vector>

#include "engine/object/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace inkfront {

class TriggerLight;

class SandboxControls : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<SandboxControls>& t) {
    t.Field("dropButton", &SandboxControls::dropButton)
        .Field("slowToggle", &SandboxControls::slowToggle)
        .Field("healthBar", &SandboxControls::healthBar)
        .Field("reloadDial", &SandboxControls::reloadDial)
        .Field("joystick", &SandboxControls::joystick)
        .Field("status", &SandboxControls::status)
        .Field("camera", &SandboxControls::camera)
        .Field("crate", &SandboxControls::crate);
  }
  ink::Ref<ink::Button> dropButton;
  ink::Ref<ink::Toggle> slowToggle;
  ink::Ref<ink::Image> healthBar;
  ink::Ref<ink::Image> reloadDial;
  ink::Ref<ink::Joystick> joystick;
  ink::Ref<ink::Text> status;
  ink::Ref<ink::GameObject> camera;
  ink::TemplateRef crate;

  int Dropped() const { return dropped_; }

  void OnEnable() override;
  void Update() override;

 private:
  void Drop();
  int dropped_ = 0;
  float phase_ = 0;
};

}  // namespace inkfront
