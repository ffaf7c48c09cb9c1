#pragma once
// ScenarioHostagesHouseEnd: the way out of a hostage house. When it is shown it advances the
// briefing; the player stepping into its area types the completion message and wins the level.
#include "engine/object/registry.h"
#include "missions/mission_wiring.h"

namespace inkfront {

class ScenarioHostagesHouseEnd : public ink::Component, public MissionWiring {
 public:
  static void Describe(ink::TypeBuilder<ScenarioHostagesHouseEnd>&) {}

  static constexpr float kWinDelay = 4;

  void Start() override;
  void OnTriggerEnter2D(ink::Collider2D& other) override;

  int BriefSteps() const override { return 2; }

 private:
  bool won_ = false;
};

}  // namespace inkfront
