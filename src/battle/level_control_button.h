#pragma once
// LevelControlButton: wires a HUD button to an operation of the battle's level controller by its
// registered name ("Pause", "UnPause", "X2Reward"), so scenes bind controls without code.
#include <string>

#include "engine/object/registry.h"

namespace ink {
class Button;
}

namespace inkfront {

class LevelControlButton : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<LevelControlButton>& t) { t.Field("method", &LevelControlButton::method); }
  std::string method;

  void OnEnable() override;

};

}  // namespace inkfront
