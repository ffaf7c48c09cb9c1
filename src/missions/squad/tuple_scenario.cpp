/*
 * Gathers the escort from creature activations and turns the squad towards the person once.
 * OnActiveted sends the person to target and collects the allies in allys; Update waits until both
 * the person and kSquad allies are there. After that isOne stays set, so Update does nothing more.
 */
#include "missions/squad/tuple_scenario.h"

#include "creatures/ally.h"
#include "creatures/hostage.h"
#include "engine/object/game_object.h"
#include "missions/ally_spacing.h"
#include "missions/mission_log.h"

namespace inkfront {

void TupleScenario::Describe(ink::TypeBuilder<TupleScenario>& t) {
  t.Field("target", &TupleScenario::target)
      .Field("distanceFromPlayer", &TupleScenario::distanceFromPlayer)
      .Field("c", &TupleScenario::c)
      .Field("isOne", &TupleScenario::isOne);
}

void TupleScenario::OnEnable() {
  Listen(Creature::EventActiveted, [this](Creature* creature) { OnActiveted(creature); });
}

void TupleScenario::OnActiveted(Creature* creature) {
  if (auto* person = dynamic_cast<Hostage*>(creature)) {
    person->target = target;
    person->IsPlayerCollection = true;  // it sets off at once, nobody has to fetch it
    hostage = person;
    MissionLog::Step("escort started", person->Owner().Name());
  }
  if (auto* ally = dynamic_cast<Ally*>(creature)) {
    // Uses the ally's place in the order of arrival, so it must precede any change to c made
    // elsewhere.
    SpaceAlly(*ally, distanceFromPlayer, c);
    allys.emplace_back(ally);
  }
}

void TupleScenario::Update() {
  // The size counts allies that have arrived, as entries are not removed here; the loop below
  // skips those that no longer exist.
  if (isOne || allys.size() < kSquad || !hostage) return;
  for (ink::Ref<Ally>& ally : allys)
    if (ally) ally->target = &hostage->Owner();
  isOne = true;
  MissionLog::Step("squad with the person", std::to_string(allys.size()) + " allies");
}

std::vector<std::string> TupleScenario::WiringProblems() const {
  std::vector<std::string> out;
  if (!target) out.push_back("TupleScenario on '" + Owner().Name() + "' has no target for the person");
  if (distanceFromPlayer.size() < kSquad)
    out.push_back("TupleScenario on '" + Owner().Name() + "' gives " + std::to_string(distanceFromPlayer.size()) +
                  " ally offsets, the squad needs " + std::to_string(kSquad));
  return out;
}

}  // namespace inkfront
