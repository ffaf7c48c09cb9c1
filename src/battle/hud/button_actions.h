#pragma once
// ButtonActions: runs operations of scene objects, bound in data, when the Button on its object
// is clicked (the offer's decline, the booster buttons), so scenes wire controls without code.
#include <vector>

#include "engine/object/method_call.h"
#include "engine/object/registry.h"

namespace inkfront {

class ButtonActions : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<ButtonActions>& t) { t.Field("actions", &ButtonActions::actions); }
  std::vector<ink::MethodCall> actions;

  void OnEnable() override;
};

}  // namespace inkfront
