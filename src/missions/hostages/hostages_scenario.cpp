/*
 * Listens for creatures becoming active and gives each hostage among them the collection point as
 * its target, marking it as already joined; WiringProblems reports a scene where that point is not
 * set.
 */
#include "missions/hostages/hostages_scenario.h"

#include "creatures/hostage.h"
#include "engine/object/game_object.h"

namespace inkfront {

void HostagesScenario::OnEnable() {
  Listen(Creature::EventActiveted, [this](Creature* creature) {
    // The event reports creatures of other kinds too; the cast lets those pass untouched.
    auto* hostage = dynamic_cast<Hostage*>(creature);
    if (!hostage) return;
    hostage->target = target;
    hostage->IsPlayerCollection = true;  // joined already: it never announces itself to the player
  });
}

std::vector<std::string> HostagesScenario::WiringProblems() const {
  if (target) return {};
  return {"HostagesScenario on '" + Owner().Name() + "' has no collection point"};
}

}  // namespace inkfront
