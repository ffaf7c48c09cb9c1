/*
 * Wires the sandbox widgets to visible effects. OnEnable attaches the button and toggle handlers,
 * while Update animates the bars, pans the camera and rewrites the status line each frame; both
 * share the drop counter. Each widget reference is optional and tested before use.
 */
#include "app/sandbox/sandbox_controls.h"

#include <cmath>
#include <string>

#include "app/sandbox/trigger_light.h"
#include "engine/audio/audio_source.h"
#include "engine/base/format.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"
#include "engine/time/clock.h"

namespace inkfront {

void SandboxControls::OnEnable() {
  if (dropButton) Listen(dropButton->onClick, [this] { Drop(); });
  if (slowToggle) Listen(slowToggle->onValueChanged, [](bool slow) { ink::Time::SetTimeScale(slow ? 0.3f : 1.0f); });
}

void SandboxControls::Drop() {
  if (crate.Empty()) return;
  // Crates cycle through five columns: counts 0 to 4 give x = -4, -2, 0, 2, 4, and the sixth crate
  // starts at -4 again.
  float x = -4.0f + static_cast<float>(dropped_ % 5) * 2.0f;
  // The count rises only when a crate was made, so a failed drop keeps its column.
  if (ink::Instantiate(crate.path, ink::Vec3{x, 9, 0})) ++dropped_;
  if (auto* click = Owner().GetComponent<ink::AudioSource>()) click->Play();
}

void SandboxControls::Update() {
  phase_ += ink::Time::DeltaTime();
  // Sine spans -1 to 1, so the fill stays within 0 to 1.
  if (healthBar) healthBar->fillAmount = 0.5f + 0.5f * std::sin(phase_ * 0.8f);
  // The dial fills once every 1.5 seconds: at phase 2.25 the quotient is 1.5 and the fill 0.5.
  if (reloadDial) reloadDial->fillAmount = std::fmod(phase_ / 1.5f, 1.0f);
  float jx = joystick ? joystick->Horizontal() : 0, jy = joystick ? joystick->Vertical() : 0;
  if (camera) camera->GetTransform().Translate({jx * 6 * ink::Time::DeltaTime(), jy * 6 * ink::Time::DeltaTime(), 0});
  if (status) {
    int inside = 0;
    for (auto* light : Owner().GetWorld().FindObjectsOfType<TriggerLight>()) inside += light->Inside();
    status->text = ink::Format("In trigger areas: {0}   Dropped: {1}   Stick: {2:0.00}, {3:0.00}", inside, dropped_, jx, jy);
  }
}

}  // namespace inkfront
