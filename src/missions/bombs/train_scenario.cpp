/*
 * Runs the hold-out in three steps: the bomb event starts the countdown and the attack, the
 * timer's end starts the evacuation, and a delayed call takes the player away and declares the
 * win. The steps keep no state of their own; they act on the scene objects wired into the fields
 * and on the shared level. The last two first ask the level whether the battle has ended, so a
 * loss on the way is not followed by a win.
 */
#include "missions/bombs/train_scenario.h"

#include "battle/air/air_srop_spawner.h"
#include "battle/boosters/buster_game_controller.h"
#include "battle/camera_observer.h"
#include "battle/level.h"
#include "battle/series/series_manager.h"
#include "battle/spawner.h"
#include "creatures/player.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/ui/animator.h"
#include "missions/bombs/zone_plant_bomb.h"
#include "missions/brief_mamager.h"
#include "missions/mission_log.h"
#include "missions/timer.h"

namespace inkfront {

void TrainScenario::Describe(ink::TypeBuilder<TrainScenario>& t) {
  t.Field("timerText", &TrainScenario::timerText)
      .Field("enemySpawner", &TrainScenario::enemySpawner)
      .Field("briefMamager", &TrainScenario::briefMamager)
      .Field("timer", &TrainScenario::timer)
      .Field("cameraObserver", &TrainScenario::cameraObserver)
      .Field("helicopter", &TrainScenario::helicopter)
      .Field("finalAnimation", &TrainScenario::finalAnimation)
      .Method("PlantedBomb", &TrainScenario::PlantedBomb)
      .Method("OnEndTimer", &TrainScenario::OnEndTimer)
      .Method("InvokePlayer", &TrainScenario::InvokePlayer);
}

void TrainScenario::OnEnable() {
  // Both events belong to their classes, not to one object, so whichever timer or zone raises them
  // is heard.
  Listen(Timer::EndTimer, [this] { OnEndTimer(); });
  Listen(ZonePlantBomb::EventTriggerZoneBomb, [this] { PlantedBomb(); });
}

// Meant to run once per mission: a second call would report the spawner's enemies to the level
// again and move the briefing one message too far. The zone's isPlant flag keeps repeated entries
// from causing that.
void TrainScenario::PlantedBomb() {
  if (timerText) timerText->SetActive(true);
  if (timer) timer->Enable();
  if (enemySpawner) {
    enemySpawner->Owner().SetActive(true);
    if (Level::Instance) Level::Instance->CountMoreEnemies(enemySpawner->CountTotalEnemy);
  }
  // The attack comes from the far side: the supporting helicopter flies in from there too.
  BusterGameController::IsReverse = false;
  if (AirSropSpawner::Instance) {
    AirSropSpawner::Instance->randomLeftTime = kDropWaitMin;
    AirSropSpawner::Instance->randomRightTime = kDropWaitMax;
  }
  if (briefMamager) briefMamager->NextBrief();
  if (SeriesManager::Instance) SeriesManager::Instance->CreateSeriesNotification(TypeNotificationSeries::godlike);
}

namespace {
// A battle already lost (the player fell during the hold-out) is not won afterwards.
bool Over() { return Level::Instance && Level::Instance->BattleEnded(); }
}  // namespace

void TrainScenario::OnEndTimer() {
  if (Over()) return;
  // Enemies already out are not removed, so the player can still fall before boarding; that is why
  // InvokePlayer asks Over() again.
  if (enemySpawner) enemySpawner->isSpawned = false;
  if (cameraObserver) {
    cameraObserver->Deattach(helicopter.Get());
    // The camera rides on the helicopter.
    if (helicopter) cameraObserver->GetTransform().SetLocalPosition({0, 0, 0});
  }
  if (finalAnimation) finalAnimation->SetBool(kFinalParameter, true);
  MissionLog::Step("evacuation", helicopter ? helicopter->Name() : "");
  // The string must match the method name registered in Describe. With 3 s here and 3 s of
  // kWinDelay, the result is due about 6 s after the timer ends.
  Invoke("InvokePlayer", kBoardingDelay);
}

void TrainScenario::InvokePlayer() {
  if (Over()) return;
  if (Player* player = Owner().GetWorld().FindObjectOfType<Player>()) {
    MissionLog::Step("player evacuated", player->Id());
    player->Owner().SetActive(false);
  }
  // With three messages the opening leaves the index at 1, planting makes it 2 and this call 3,
  // which raises Level::IsWin before the result table is asked for.
  if (briefMamager) briefMamager->NextBrief();
  if (Level::Instance) Level::Instance->ShowResultTable(GameResult::Win, kWinDelay);
}

std::vector<std::string> TrainScenario::WiringProblems() const {
  std::vector<std::string> out;
  const std::string name = "train mission '" + Owner().Name() + "'";
  if (!timer) out.push_back(name + " has no timer: the hold-out would never end");
  if (!briefMamager) out.push_back(name + " has no briefing");
  if (!enemySpawner) out.push_back(name + " has no enemy spawner for the attack");
  // OnEndTimer needs the pair to lift the camera, so one message covers both.
  if (!cameraObserver || !helicopter) out.push_back(name + " has no camera or helicopter for the evacuation");
  if (!finalAnimation) out.push_back(name + " has no final animation");
  if (!Owner().GetWorld().FindObjectOfType<ZonePlantBomb>(true)) out.push_back(name + " has no bomb zone: the bomb can never be planted");
  return out;
}

}  // namespace inkfront
