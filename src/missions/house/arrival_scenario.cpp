/*
 * Gathers the squad for a house mission and ends the ride in. Activation events pass allies, the
 * player and whatever AlsoTravels accepts to the house controller, while Start schedules
 * DelayNextStep, which frees the vehicle and camera and switches on the battle objects.
 */
#include "missions/house/arrival_scenario.h"

#include "creatures/ally.h"
#include "creatures/player.h"
#include "engine/base/log.h"
#include "engine/object/game_object.h"
#include "missions/ally_spacing.h"
#include "missions/hostages/scenario_hostages_house.h"
#include "missions/house/house_scenario.h"
#include "missions/mission_log.h"

namespace inkfront {

template <class House>
void ArrivalScenario<House>::Start() {
  // Invoked by name, so a derived class must call DescribeArrival, which registers the method
  // under kStep.
  Invoke(kStep, kDelay);
}

template <class House>
void ArrivalScenario<House>::OnEnable() {
  Listen(Creature::EventActiveted, [this](Creature* creature) { OnActivated(creature); });
}

template <class House>
void ArrivalScenario<House>::OnActivated(Creature* creature) {
  if (auto* ally = dynamic_cast<Ally*>(creature)) {
    // An ally without an offset is only logged; it keeps its own distance and is still handed to
    // the house below.
    if (!SpaceAlly(*ally, distanceFromPlayer, c))
      ink::Log::Warning(TypeName() + " on '" + Owner().Name() + "': ally " + std::to_string(c) +
                        " has no offset in distanceFromPlayer; it keeps " + std::to_string(ally->distanceFromThePlayer));
    if (houseScenario) houseScenario->AddCreatures(creature);
  } else if (creature && (AlsoTravels(*creature) || dynamic_cast<Player*>(creature))) {
    if (houseScenario) houseScenario->AddCreatures(creature);
  }
}

template <class House>
void ArrivalScenario<House>::DelayNextStep() {
  if (car) car->SetParent(nullptr, true);
  if (camera) camera->SetParent(nullptr, true);
  for (const ink::Ref<ink::GameObject>& o : enabledObjects)
    if (o) o->SetActive(true);
  MissionLog::Step("arrived", "");
}

template <class House>
std::vector<std::string> ArrivalScenario<House>::WiringProblems() const {
  if (houseScenario) return {};
  return {TypeName() + " on '" + Owner().Name() + "' has no house controller to hand the squad to"};
}

// The member bodies live in this .cpp, so each controller type needs an instantiation here to
// match the extern declaration in the header.
template class ArrivalScenario<HouseScenario>;
template class ArrivalScenario<ScenarioHostagesHouse>;

}  // namespace inkfront
