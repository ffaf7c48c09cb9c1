#pragma once
// ButtonCall: lets a scene bind a button to an operation of any component by name, without code:
// a click on the Button of this object calls `method` on the first component of type `component`
// (its registered name) on `target` (this object when not set).
#include <string>

#include "engine/object/game_object.h"
#include "engine/object/registry.h"

namespace ink {

class ButtonCall : public Component {
 public:
  static void Describe(TypeBuilder<ButtonCall>& t) {
    t.Field("target", &ButtonCall::target).Field("component", &ButtonCall::component).Field("method", &ButtonCall::method);
  }

  Ref<GameObject> target;
  std::string component;  // registered type name, e.g. "ContentTarget"
  std::string method;     // registered operation, e.g. "ChangePos"

  void OnEnable() override;
  // The call itself; false (logged, naming the object) when the target, component or operation is missing.
  bool Call();
};

}  // namespace ink
