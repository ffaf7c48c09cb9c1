#include "missions/hostages/hostage_collector.h"

#include "battle/level.h"
#include "creatures/hostage.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/text.h"
#include "missions/brief_mamager.h"
#include "missions/mission_log.h"
#include "missions/mission_text.h"

namespace inkfront {

void HostageCollector::Describe(ink::TypeBuilder<HostageCollector>& t) {
  t.Field("countCurrent", &HostageCollector::countCurrent)
      .Field("countHostage", &HostageCollector::countHostage)
      .Field("countHostageTotal", &HostageCollector::countHostageTotal);
}

void HostageCollector::Start() { UpdateHostageView(); }

void HostageCollector::UpdateHostageView() {
  if (countCurrent) ShowCounted(countCurrent.Get(), kCounterKey, countHostage, countHostageTotal);
}

void HostageCollector::OnTriggerEnter2D(ink::Collider2D& other) {
  // A hostage's hit areas all reach the area in the same step; the first takes it out of the
  // scene, and the others find it gone.
  auto* hostage = other.Owner().GetComponentInParent<Hostage>();
  if (!hostage || !hostage->Owner().ActiveInHierarchy()) return;
  ++countHostage;
  UpdateHostageView();
  MissionLog::Step("hostage brought in", hostage->Owner().Name());
  hostage->Owner().SetActive(false);
  CheckWin();
}

void HostageCollector::CheckWin() {
  // Declared once: a later arrival would stop the completion message while it is being typed.
  if (won_ || countHostage < countHostageTotal) return;
  won_ = true;
  if (BriefMamager::Instance) BriefMamager::Instance->NextBrief();
  if (Level::Instance) Level::Instance->ShowResultTable(GameResult::Win, kWinDelay);
}

}  // namespace inkfront
