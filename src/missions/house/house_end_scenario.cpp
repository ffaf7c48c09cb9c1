/*
 * Moves the briefing on when the phase starts, then counts enemy deaths from its listener until
 * they reach the target spawner's total. That death moves the briefing on once more and asks the
 * level for the win.
 */
#include "missions/house/house_end_scenario.h"

#include "battle/level.h"
#include "battle/spawner.h"
#include "creatures/enemy.h"
#include "engine/object/game_object.h"
#include "missions/brief_mamager.h"
#include "missions/house/floor_passage.h"

namespace inkfront {

void HouseEndScenario::Describe(ink::TypeBuilder<HouseEndScenario>& t) {
  t.Field("targetSpawner", &HouseEndScenario::targetSpawner).Field("countKill", &HouseEndScenario::countKill);
}

void HouseEndScenario::Start() {
  // The first of the two steps that BriefSteps promises; the second comes with the win.
  if (BriefMamager::Instance) BriefMamager::Instance->NextBrief();
}

void HouseEndScenario::OnEnable() {
  Listen(Creature::EventDie, [this](const DamagerArgs& args) {
    // The owner in the arguments is the creature that died, so deaths of allies or the player add
    // nothing.
    if (!dynamic_cast<Enemy*>(args.Owner.Get())) return;
    ++countKill;
    // Declared once: a later death would stop the completion message while it is being typed.
    if (won_ || !targetSpawner || countKill < KillsToClear(*targetSpawner)) return;
    // Set before the calls below, so a death raised while they run cannot declare the win again.
    won_ = true;
    if (BriefMamager::Instance) BriefMamager::Instance->NextBrief();
    if (Level::Instance) Level::Instance->ShowResultTable(GameResult::Win, kWinDelay);
  });
}

std::vector<std::string> HouseEndScenario::WiringProblems() const {
  // Without a spawner the listener returns before the win, so the phase could not end here.
  if (targetSpawner) return {};
  return {"HouseEndScenario on '" + Owner().Name() + "' has no target spawner"};
}

}  // namespace inkfront
