#include "missions/hostages/scenario_hostages_house_end.h"

#include "battle/level.h"
#include "missions/brief_mamager.h"
#include "missions/house/floor_passage.h"
#include "missions/player_body.h"
#include "missions/mission_log.h"

namespace inkfront {

void ScenarioHostagesHouseEnd::Start() {
  if (BriefMamager::Instance) BriefMamager::Instance->NextBrief();
}

void ScenarioHostagesHouseEnd::OnTriggerEnter2D(ink::Collider2D& other) {
  // Declared once: coming back into the area would stop the completion message being typed. A
  // battle already lost (a hostage killed on the way out) is not crowned with the completion
  // message either.
  if (won_ || !IsPlayerBody(other)) return;
  if (Level::Instance && Level::Instance->BattleEnded()) return;
  won_ = true;
  MissionLog::Step("exit reached", "");
  if (BriefMamager::Instance) BriefMamager::Instance->NextBrief();
  if (Level::Instance) Level::Instance->ShowResultTable(GameResult::Win, kWinDelay);
}

}  // namespace inkfront
