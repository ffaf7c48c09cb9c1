/*
 * Turns time spent in the flag's area into a capture, and the capture into a timed defence that
 * ends in the win. The trigger callbacks only switch `isTriggeredFlag`, and Update counts `second`
 * down while it is set. At zero Capture starts the Timer and the attackers; the timer's end leads
 * to OnEndTimer and, after a pause, to DelayBrief, which declares the win.
 */
#include "missions/player_body.h"
#include "missions/escort/flag_scenario.h"

#include <algorithm>

#include "battle/boosters/buster_game_controller.h"
#include "battle/level.h"
#include "battle/level_text.h"
#include "battle/spawner.h"
#include "creatures/ally.h"
#include "creatures/player.h"
#include "engine/base/format.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/collider2d.h"
#include "engine/time/clock.h"
#include "engine/ui/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "missions/ally_spacing.h"
#include "missions/brief_mamager.h"
#include "missions/mission_log.h"
#include "missions/timer.h"

namespace inkfront {

void FlagScenario::Describe(ink::TypeBuilder<FlagScenario>& t) {
  t.Field("timerText", &FlagScenario::timerText)
      .Field("distanceFromPlayer", &FlagScenario::distanceFromPlayer)
      .Field("image", &FlagScenario::image)
      .Field("text", &FlagScenario::text)
      .Field("second", &FlagScenario::second)
      .Field("secondStart", &FlagScenario::secondStart)
      .Field("enemySpawner", &FlagScenario::enemySpawner)
      .Field("enemySpawnerCar", &FlagScenario::enemySpawnerCar)
      .Field("animator", &FlagScenario::animator)
      .Field("IsComplete", &FlagScenario::IsComplete)
      .Field("isTriggeredFlag", &FlagScenario::isTriggeredFlag)
      .Field("indexAlly", &FlagScenario::indexAlly)
      .Method("DelayBrief", &FlagScenario::DelayBrief);
}

FlagScenario::FlagScenario() = default;

void FlagScenario::Awake() {
  // The flag stays lowered until it is won.
  if (animator && !IsComplete) animator->SetEnabled(false);
}

void FlagScenario::OnEnable() {
  Listen(Creature::EventActiveted, [this](Creature* creature) { OnActiveted(creature); });
  // Takes up the wait for the timer again when the component was disabled after the capture, since
  // OnDisable drops the connection. The Connected test prevents a second subscription, and
  // `timerEnded_` prevents one after the flag has been held.
  if (IsComplete && !timerEnded_ && !timerEnd_.Connected()) timerEnd_ = Timer::EndTimer.Subscribe([this] { OnEndTimer(); });
}

void FlagScenario::OnDisable() { timerEnd_.Disconnect(); }

void FlagScenario::OnActiveted(Creature* creature) {
  auto* ally = dynamic_cast<Ally*>(creature);
  if (!ally) return;
  SpaceAlly(*ally, distanceFromPlayer, indexAlly);
}

void FlagScenario::OnTriggerEnter2D(ink::Collider2D& other) {
  if (!IsPlayerBody(other)) return;
  // Only the log is limited to a fresh entry before the capture; the spawner settings below are
  // applied on each entry.
  if (!isTriggeredFlag && !IsComplete) MissionLog::Step("flag area entered", "");
  isTriggeredFlag = true;
  if (enemySpawnerCar) {
    enemySpawnerCar->isNextWave = true;
    enemySpawnerCar->wall = 0;
    enemySpawnerCar->startDirectionMove = 1;
  }
  BusterGameController::IsReverse = false;
}

void FlagScenario::OnTriggerExit2D(ink::Collider2D& other) {
  if (!IsPlayerBody(other)) return;
  if (isTriggeredFlag && !IsComplete) MissionLog::Step("flag area left", ink::FormatNumber(Progress() * 100, "0") + " %");
  isTriggeredFlag = false;
}

float FlagScenario::Progress() const {
  // Avoids a division by zero: without a capture time the share counts as complete.
  if (secondStart <= 0) return 1;
  // With 10 seconds in full and 7.5 still needed the share is 0.25. The clamp matters at the end,
  // where the last frame can take `second` below zero.
  return std::clamp(1 - second / secondStart, 0.0f, 1.0f);
}

void FlagScenario::Update() {
  if (!isTriggeredFlag || IsComplete) return;
  // Tested before the subtraction, so the capture comes one update after the time runs out. If the
  // player leaves in between, it waits for the return.
  if (second <= 0) {
    Capture();
    return;
  }
  // The bar and the text show the progress reached before this frame.
  const float fill = Progress();
  if (image) image->fillAmount = fill;
  // Lowered only here, while the player is inside, which is why leaving keeps the progress. With
  // half-second frames and 10 seconds needed, the text reads 0 % first and 5 % next.
  second -= ink::Time::DeltaTime();
  ShowLine(text.Get(), ink::FormatNumber(fill * 100, "0") + " %");
}

void FlagScenario::Capture() {
  // Stops Update from counting or capturing again. The bar and text are then set to full by hand,
  // as Update has only shown the progress before its last subtraction.
  IsComplete = true;
  if (image) image->fillAmount = 1;
  ShowLine(text.Get(), "100 %");
  if (timerText) timerText->SetActive(true);
  if (Timer::Instance) Timer::Instance->Enable();
  timerEnd_ = Timer::EndTimer.Subscribe([this] { OnEndTimer(); });
  MissionLog::Step("flag taken", "");
  if (BriefMamager::Instance) BriefMamager::Instance->NextBrief();
  if (enemySpawner) enemySpawner->Owner().SetActive(true);
}

void FlagScenario::OnEndTimer() {
  timerEnd_.Disconnect();
  // Tells OnEnable that the defence is over, so enabling the component again does not wait for
  // another timer.
  timerEnded_ = true;
  if (animator) animator->SetEnabled(true);
  if (enemySpawner) enemySpawner->isSpawned = false;
  MissionLog::Step("flag held", "");
  // The method is named by the string registered in Describe; the two must change together.
  Invoke("DelayBrief", kBriefDelay);
}

void FlagScenario::DelayBrief() {
  // The second briefing move after the one in Capture; BriefSteps() counts both.
  if (BriefMamager::Instance) BriefMamager::Instance->NextBrief();
  if (Level::Instance) Level::Instance->ShowResultTable(GameResult::Win, kResultDelay);
}

std::vector<std::string> FlagScenario::WiringProblems() const {
  std::vector<std::string> out;
  const std::string me = "FlagScenario on '" + Owner().Name() + "'";
  if (!Owner().GetComponent<ink::Collider2D>()) out.push_back(me + " has no flag area");
  if (!enemySpawner) out.push_back(me + " has no attacking spawner");
  // `second` is a separate field: with zero here the bar would read full at once while `second`
  // still had to run down.
  if (secondStart <= 0) out.push_back(me + ": the capture time must be above zero");
  if (!Owner().GetWorld().FindObjectOfType<Timer>(true)) out.push_back(me + ": the scene has no Timer");
  return out;
}

}  // namespace inkfront
