#pragma once
// Internal to the physics module: hands a message to every running component of an object. An
// object that is being destroyed or is inactive gets nothing. Index loops, because a handler may
// add components.
#include "engine/object/game_object.h"

namespace ink {

template <class F>
void SendToObject(GameObject* object, F&& send) {
  if (!object || !object->ActiveInHierarchy() || object->IsDestroying()) return;
  const auto& components = object->Components();
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component* c = components[i].get();
    if (c->IsActiveAndEnabled()) send(*c);
  }
}

}  // namespace ink
