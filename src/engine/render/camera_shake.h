#pragma once
// CameraShake: the camera-shake part of an effect (an explosion). When it first runs it shakes the
// main camera: `amplitude` world units fading over `duration` game seconds at `frequency` swings a
// second. Disable it before its first frame and the effect plays without shaking the view.
#include "engine/object/registry.h"

namespace ink {

class CameraShake : public Component {
 public:
  static void Describe(TypeBuilder<CameraShake>& t) {
    t.Field("amplitude", &CameraShake::amplitude)
        .Field("duration", &CameraShake::duration)
        .Field("frequency", &CameraShake::frequency);
  }

  float amplitude = 0.25f;  // world units
  float duration = 0.4f;    // game seconds
  float frequency = 18;     // swings a second

  void Start() override;
};

}  // namespace ink
