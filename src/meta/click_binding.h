#pragma once
// ClickBinding: the base of menu components that act when the Button on their object is clicked,
// so scenes wire controls by adding a component, without code.
#include "engine/object/component.h"

namespace inkfront {

class ClickBinding : public ink::Component {
 public:
  void OnEnable() override;

 protected:
  virtual void Clicked() = 0;
};

}  // namespace inkfront
