#pragma once
// MethodCall: an operation of a scene object bound in data, {"target": "#id", "method": "Name"}:
// calling it runs the first component of the target that registered an operation by that name.
// Buttons and rewards use it, so scenes wire controls without code.
#include <string>

#include "engine/object/fields.h"
#include "engine/object/game_object.h"

namespace ink {

struct MethodCall {
  static void Describe(FieldList<MethodCall>& f) { f.Field("target", &MethodCall::target).Field("method", &MethodCall::method); }

  Ref<GameObject> target;
  std::string method;

  // False when the target is gone or none of its components has the operation.
  bool operator()() const {
    GameObject* o = target.Get();
    if (!o) return false;
    for (const auto& c : o->Components())
      if (c->CallMethod(method)) return true;
    return false;
  }
};

}  // namespace ink
