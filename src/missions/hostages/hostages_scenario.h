#pragma once
// HostagesScenario: the open-field rescue. Every hostage that becomes active is sent at once to
// the collection point, without waiting for the player.
#include "engine/object/registry.h"
#include "missions/mission_wiring.h"

namespace inkfront {

class HostagesScenario : public ink::Component, public MissionWiring {
 public:
  static void Describe(ink::TypeBuilder<HostagesScenario>& t) { t.Field("target", &HostagesScenario::target); }

  ink::Ref<ink::GameObject> target;  // the collection point

  void OnEnable() override;

  std::vector<std::string> WiringProblems() const override;
};

}  // namespace inkfront
