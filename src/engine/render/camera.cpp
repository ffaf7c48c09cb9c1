#include "engine/render/camera.h"

#include <vector>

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
