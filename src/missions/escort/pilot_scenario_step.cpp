/*
 * Starts the pilot escort when a collider belonging to the player enters this area, then sets
 * isOneScenario so that later entries do nothing.
 */
#include "missions/escort/pilot_scenario_step.h"

#include "creatures/player.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "missions/escort/pilot_scenario.h"

namespace inkfront {

void PilotScenarioStep::Describe(ink::TypeBuilder<PilotScenarioStep>& t) {
  t.Field("pilotScenario", &PilotScenarioStep::pilotScenario).Field("isOneScenario", &PilotScenarioStep::isOneScenario);
}

void PilotScenarioStep::OnTriggerEnter2D(ink::Collider2D& other) {
  // The player is looked up through the parents, so a collider on a child object counts too.
  // Without the flag, walking in again would repeat SetNextStep and advance the briefing once
  // more.
  if (isOneScenario || !other.Owner().GetComponentInParent<Player>()) return;
  if (pilotScenario) pilotScenario->SetNextStep();
  isOneScenario = true;
}

std::vector<std::string> PilotScenarioStep::WiringProblems() const {
  std::vector<std::string> out;
  if (!pilotScenario) out.push_back("PilotScenarioStep on '" + Owner().Name() + "' names no PilotScenario");
  if (!Owner().GetComponent<ink::Collider2D>())
    out.push_back("PilotScenarioStep on '" + Owner().Name() + "' has no trigger area");
  return out;
}

}  // namespace inkfront
