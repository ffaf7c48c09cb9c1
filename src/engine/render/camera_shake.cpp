/*
 * Forwards its three fields to Camera::Shake, or does nothing when Camera::Main finds no camera.
 */
#include "engine/render/camera_shake.h"

#include "engine/object/game_object.h"
#include "engine/render/camera.h"

namespace ink {

void CameraShake::Start() {
  if (Camera* camera = Camera::Main(Owner().GetWorld())) camera->Shake(amplitude, duration, frequency);
}

}  // namespace ink
