/*
 * Runs the last step of the documents mission, from the player's arrival to the win. The trigger
 * does nothing until SecretDocumentsScenario has set `isStepOne`; it then starts the shared Timer,
 * subscribes to its end and sets the enemy spawner going. The timer's end leads to OnEndedTimer,
 * which plays the evacuation and asks Level for the result table.
 */
#include "missions/documents/secret_document_step_two.h"

#include "battle/level.h"
#include "battle/spawner.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/animator.h"
#include "missions/brief_mamager.h"
#include "missions/documents/secret_documents_scenario.h"
#include "missions/mission_log.h"
#include "missions/player_body.h"
#include "missions/timer.h"

namespace inkfront {

void SecretDocumentStepTwo::Describe(ink::TypeBuilder<SecretDocumentStepTwo>& t) {
  t.Field("isStep3", &SecretDocumentStepTwo::isStep3)
      .Field("text", &SecretDocumentStepTwo::text)
      .Field("enemySpawner", &SecretDocumentStepTwo::enemySpawner)
      .Field("Animator", &SecretDocumentStepTwo::Animator)
      .Method("OnEndedTimer", &SecretDocumentStepTwo::OnEndedTimer);
}

void SecretDocumentStepTwo::Awake() {
  // The evacuation waits, in its first pose, for the end of the hold-out.
  if (Animator) Animator->SetEnabled(false);
}

void SecretDocumentStepTwo::OnTriggerEnter2D(ink::Collider2D& other) {
  const SecretDocumentsScenario* mission = SecretDocumentsScenario::Instance;
  // `isStepOne` means the documents are complete, not that a first step is running. `isStep3` lets
  // one arrival through; a second would move the briefing on again and restart the hold-out.
  if (!IsPlayerBody(other) || !mission || !mission->isStepOne || isStep3) return;
  MissionLog::Step("escape area reached", Owner().Name());
  if (BriefMamager::Instance) BriefMamager::Instance->NextBrief();
  if (Timer::Instance) Timer::Instance->Enable();
  // The end of the timer matters from this step on only, and only once.
  timerEnd_ = Timer::EndTimer.Subscribe([this] { OnEndedTimer(); });
  isStep3 = true;
  if (text) text->SetActive(true);
  if (enemySpawner) {
    enemySpawner->isNextWave = true;
    enemySpawner->wall = 0;
  }
}

void SecretDocumentStepTwo::OnEndedTimer() {
  // Disconnected first, so another end of the timer cannot declare the win twice.
  timerEnd_.Disconnect();
  MissionLog::Step("evacuation", Owner().Name());
  if (Animator) Animator->SetEnabled(true);
  // The second of the two briefing moves made here; BriefSteps() reports that number and must
  // change with them.
  if (BriefMamager::Instance) BriefMamager::Instance->NextBrief();
  if (Level::Instance) Level::Instance->ShowResultTable(GameResult::Win, kWinDelay);
}

std::vector<std::string> SecretDocumentStepTwo::WiringProblems() const {
  std::vector<std::string> out;
  const std::string name = "escape area '" + Owner().Name() + "'";
  if (!Owner().GetComponent<ink::Collider2D>()) out.push_back(name + " has no trigger area: the hold-out could never start");
  if (!Owner().GetWorld().FindObjectOfType<Timer>(true))
    out.push_back(name + " has no timer in its scene: the hold-out would never end");
  if (!enemySpawner) out.push_back(name + " has no enemy spawner");
  if (!Animator) out.push_back(name + " has no evacuation animation");
  return out;
}

}  // namespace inkfront
