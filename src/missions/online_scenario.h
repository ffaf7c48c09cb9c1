#pragma once
// OnlineScenario: the duel's set-up. Before the battle starts, every creature entry of the duel's
// spawner takes the opponent chosen by the duel screen (its weapon at every difficulty, helmet,
// backpack and colour); then it activates `s`. The duel is always played at Hard.
#include "engine/object/registry.h"

namespace inkfront {

class Spawner;

class OnlineScenario : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<OnlineScenario>& t);  // fields in the .cpp: they need the full types

  ink::Ref<Spawner> spawner;
  ink::Ref<ink::GameObject> s;  // shown once the set-up is done

  OnlineScenario();
  void Awake() override;
  void Start() override;
};

}  // namespace inkfront
