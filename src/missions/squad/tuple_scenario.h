#pragma once
// TupleScenario: the escort squad. The protected person (a hostage) makes for `target` as soon as it
// is in play; once it and at least four allies are in play, the squad gathers round the person
// instead of the player. Allies that come later keep to the player. The person's death loses the
// battle by the level's own rule.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/registry.h"
#include "missions/mission_wiring.h"

namespace inkfront {

class Ally;
class Creature;

class TupleScenario : public ink::Component, public MissionWiring {
 public:
  static void Describe(ink::TypeBuilder<TupleScenario>& t);  // fields in the .cpp: they need the full types

  static constexpr std::size_t kSquad = 4;  // allies needed before they take the person in their midst

  ink::Ref<ink::GameObject> target;  // where the person runs to
  ink::Ref<Creature> hostage;
  std::vector<ink::Ref<Ally>> allys;
  std::vector<std::int32_t> distanceFromPlayer;
  std::int32_t c = 0;
  bool isOne = false;

  void OnActiveted(Creature* creature);

  void OnEnable() override;
  void Update() override;

  std::vector<std::string> WiringProblems() const override;
};

}  // namespace inkfront
