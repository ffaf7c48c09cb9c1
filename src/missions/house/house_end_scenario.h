#pragma once
// HouseEndScenario: the last phase of a house mission. When it is shown it advances the briefing;
// once as many enemies have died since then as its spawner brings, the briefing's completion
// message is typed and the level is won.
#include <cstdint>

#include "engine/object/registry.h"
#include "missions/mission_wiring.h"

namespace inkfront {

class Spawner;

class HouseEndScenario : public ink::Component, public MissionWiring {
 public:
  static void Describe(ink::TypeBuilder<HouseEndScenario>& t);

  static constexpr float kWinDelay = 3;

  ink::Ref<Spawner> targetSpawner;
  std::int32_t countKill = 0;

  void Start() override;
  void OnEnable() override;

  int BriefSteps() const override { return 2; }
  std::vector<std::string> WiringProblems() const override;

 private:
  bool won_ = false;
};

}  // namespace inkfront
