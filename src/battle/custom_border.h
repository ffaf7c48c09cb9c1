#pragma once
// CustomBorder: when enabled, replaces the movement driver's borders with its own (a level, or a
// part of it switched on later, narrows or widens the playing field). Disabling restores nothing.
#include "engine/object/registry.h"

namespace inkfront {

class CustomBorder : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<CustomBorder>& t) {
    t.Field("leftBorder", &CustomBorder::leftBorder).Field("rightBorder", &CustomBorder::rightBorder);
  }
  float leftBorder = -33.5f;
  float rightBorder = 42.7f;

  void OnEnable() override;
};

}  // namespace inkfront
