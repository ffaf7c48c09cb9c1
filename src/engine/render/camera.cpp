#include "engine/render/camera.h"

#include "engine/object/world.h"

namespace ink {

Camera* Camera::Main(const World& world) {
  for (GameObject* o : world.FindGameObjectsWithTag("MainCamera"))
    if (auto* c = o->GetComponent<Camera>(); c && c->IsActiveAndEnabled()) return c;
  return world.FindObjectOfType<Camera>();
}

}  // namespace ink
