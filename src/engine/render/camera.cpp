#include "engine/render/camera.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/object/world.h"

namespace ink {

namespace {
// Running cameras of every world: a handful, so a walk beats a scan of the scene.
std::vector<Camera*>& Running() {
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

void Camera::OnEnable() { Running().push_back(this); }
void Camera::OnDisable() { std::erase(Running(), this); }

void Camera::Shake(float amplitude, float seconds, float frequency) {
  if (amplitude <= 0 || seconds <= 0) return;
  shakes_.push_back({amplitude, seconds, std::max(frequency, 0.f), 0});
}

void Camera::LateUpdate() {
  if (shakes_.empty()) return;
  const float dt = Owner().GetWorld().GetClock().deltaTime;
  // A fixed pattern of two sines per axis rather than random numbers: the game's one generator
  // stays untouched, so a shake never changes a replay.
  Vec2 offset{};
  for (ShakeState& s : shakes_) {
    s.age += dt;
    const float left = std::max(0.f, 1 - s.age / s.seconds);
    const float phase = 2 * std::numbers::pi_v<float> * s.frequency * s.age;
    offset.x += s.amplitude * left * std::sin(phase);
    offset.y += s.amplitude * left * 0.7f * std::sin(1.37f * phase + 1.1f);
  }
  std::erase_if(shakes_, [](const ShakeState& s) { return s.age >= s.seconds; });
  shakeOffset_ = shakes_.empty() ? Vec2{} : offset;
}

Camera* Camera::Main(const World& world) {
  Camera* first = nullptr;
  for (Camera* c : Running()) {
    if (&c->Owner().GetWorld() != &world) continue;
    if (c->Owner().CompareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

}  // namespace ink
