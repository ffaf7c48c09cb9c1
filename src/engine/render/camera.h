#pragma once
// Camera: the view of the world. The main camera (tagged "MainCamera", else the first one found)
// is the one the world is drawn through; it looks along z at its object's x and y, displaced by its
// shakes.
#include <vector>

#include "engine/base/math.h"
#include "engine/object/component.h"
#include "engine/object/registry.h"

namespace ink {

class World;

class Camera : public Component {
 public:
  static void Describe(TypeBuilder<Camera>& t) {
    t.Field("orthographicSize", &Camera::orthographicSize).Field("background", &Camera::background);
  }
  float orthographicSize = 6;  // world units from the centre to the top edge
  Color background{0.93f, 0.92f, 0.88f, 1};

  // Cheap enough to call every frame from every widget that follows the world.
  static Camera* Main(const World& world);

  void OnEnable() override;
  void OnDisable() override;

  // A shake of the view: `amplitude` world units at first, fading to nothing over `seconds` of game
  // time, `frequency` swings a second. Shakes add up. Only the drawn view moves, never the camera's
  // object, so whatever follows or reads the camera's position is unaffected.
  void Shake(float amplitude, float seconds, float frequency);
  // Where the view is displaced this frame.
  Vec2 ShakeOffset() const { return shakeOffset_; }
  bool Shaking() const { return !shakes_.empty(); }
  void LateUpdate() override;

 private:
  struct ShakeState {
    float amplitude, seconds, frequency, age;
  };
  std::vector<ShakeState> shakes_;
  Vec2 shakeOffset_{};
};

}  // namespace ink
