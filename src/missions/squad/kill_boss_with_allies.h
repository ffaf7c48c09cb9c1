#pragma once
// KillBossWithAllies: the boss hunt. Every ally follows the marker `target`; when the boss (the
// enemy tagged "boss") comes into play the marker is fixed to it, so the allies close in on the boss
// and keep after it wherever it goes.
#include <string>
#include <vector>

#include "engine/object/registry.h"
#include "missions/mission_wiring.h"

namespace inkfront {

class Creature;

class KillBossWithAllies : public ink::Component, public MissionWiring {
 public:
  static void Describe(ink::TypeBuilder<KillBossWithAllies>& t);  // fields in the .cpp: they need the full types

  static constexpr const char* kBossTag = "boss";

  ink::Ref<ink::GameObject> target;  // the marker the allies follow

  void OnActivated(Creature* creature);

  void OnEnable() override;

  std::vector<std::string> WiringProblems() const override;
};

}  // namespace inkfront
