#pragma once
// PilotScenarioStep: the area the player walks into to set the pilot escort going; once.
#include "engine/object/registry.h"
#include "missions/mission_wiring.h"

namespace inkfront {

class PilotScenario;

class PilotScenarioStep : public ink::Component, public MissionWiring {
 public:
  static void Describe(ink::TypeBuilder<PilotScenarioStep>& t);

  ink::Ref<PilotScenario> pilotScenario;
  bool isOneScenario = false;

  void OnTriggerEnter2D(ink::Collider2D& other) override;
  std::vector<std::string> WiringProblems() const override;
};

}  // namespace inkfront
