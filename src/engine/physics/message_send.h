#pragma once
// Internal to the physics module: hands a message to the running components of an object whose
// type handles it (`hook`, a MessageHook bit), in the object's order. An object that is being
// destroyed or is inactive gets nothing. Index loops, because a handler may add components.
#include "engine/object/game_object.h"
#include "engine/object/component_hooks.h"

namespace ink {

template <class F>
void SendToObject(GameObject* object, MessageHook hook, F&& send) {
  if (!object || !object->MayHandle(hook) || !object->ActiveInHierarchy() || object->IsDestroying()) return;
  const auto& components = object->Components();
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component* c = components[i].get();
    if (c->Handles(hook) && c->IsActiveAndEnabled()) send(*c);
  }
}

}  // namespace ink
