// The end of a battle: the analytics report, the next level, the result table and its reward.
#include <algorithm>
#include <string>

#include "adverts/analytics.h"
#include "battle/air/air_srop_spawner.h"
#include "battle/air/bobmardment.h"
#include "battle/air/helicopter_spawner.h"
#include "battle/hud/count_up_text.h"
#include "battle/level.h"
#include "battle/level_reward.h"
#include "battle/level_text.h"
#include "battle/spawner.h"
#include "battle/spawner_position.h"
#include "engine/audio/audio_source.h"
#include "engine/base/format.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "localization/ui_text_interpreter.h"
#include "meta/chest/chest_manager.h"
#include "meta/gameplay_manager.h"
#include "meta/rate_manager.h"
#include "meta/settings.h"

namespace inkfront {

namespace {

void SetActive(const ink::Ref<ink::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

// True goes only to the call that ended the battle, and CreatureDie raises EventWin or EventLose
// on that answer. Listeners therefore hear EventMissionLose first (a lost mission or survival
// level), then EventResultDeclared, then the caller's own event.
bool Level::ShowResultTable(GameResult result, float timeDelay) {
  if (ended_) return false;
  // Set before any event is raised, so a listener that calls back into this method gets false
  // instead of declaring a second result.
  ended_ = true;
  Analytics::ProgressionEvent(result == GameResult::Win ? ProgressionStatus::Complete : ProgressionStatus::Fail,
                              std::string(ink::EnumName(LevelData.Type)) + " " + LevelData.SceneName,
                              LevelData.Number);
  currentGameResult = result;
  StopSpawners();  // nobody more arrives, nothing more falls from the sky once the battle is decided
  // Survival levels sit in the mission list: they brief, fail and open the next entry like missions.
  const bool missionList = LevelData.Type == TypeLevel::Mission || LevelData.Type == TypeLevel::Survival;
  if (result == GameResult::Lose && missionList) EventMissionLose();
  if (result == GameResult::Win) {
    UserSO& user = GameplayManager::User();
    const std::int32_t next = LevelData.Number + 1;
    // The maximum keeps a replay from closing levels: winning number 4 with 7 opened gives max(7,
    // 5) = 7, while winning number 7 raises it to 8.
    if (LevelData.Type == TypeLevel::Destroyer) user.LevelDOpenedCount = std::max(user.LevelDOpenedCount, next);
    if (missionList) user.LevelMOpenedCount = std::max(user.LevelMOpenedCount, next);
    RateManager::lastOpenedLevel = LevelData.Number;
  }
  // The method is named by a string, so renaming EndLevelShowTable means changing this too.
  Invoke("EndLevelShowTable", timeDelay);
  EventResultDeclared(result);
  return true;
}

// Reached by the delayed call from ShowResultTable or directly. The flag is set before anything
// else, so if both happen the second finds the table shown and credits nothing. The table uses
// currentGameResult as it stands, which is Win until something sets it.
void Level::EndLevelShowTable() {
  if (tableShown_) return;
  tableShown_ = true;
  // Without this, a later ShowResultTable could still report a result and change currentGameResult
  // after the reward was credited.
  ended_ = true;  // a mission may open the table directly
  StopSpawners();
  if (backMusic) backMusic->SetVolume(Settings::Music ? 0.1f : 0.f);
  SetActive(popUpResult, true);
  // Its captions would take their language at their first frame, one frame after this one shows.
  if (popUpResult)
    for (UITextInterpreter* caption : popUpResult->GetComponentsInChildren<UITextInterpreter>(true)) caption->TranslateText();
  SetUpResultButton();

  ShowHeading();
  ShowCounted(finalTimeText.Get(), currentLevelTime, ink::FormatNumber(currentLevelTime, "0.00") + "s", "0.00", "s");
  ShowCounted(finalKillsText.Get(), currentLevelKills, ink::FormatFloat(currentLevelKills));
  const std::int32_t credited = RoundScore(score);
  ShowCounted(finalScoreText.Get(), credited, std::to_string(credited));
  ShowCounted(finalComboText.Get(), comboPoint, std::to_string(comboPoint));
  const LevelReward reward = ComputeReward(comboPoint, LevelData.Difficulty, score);
  // Stored in the level, not just shown, because X2Reward credits these same amounts again.
  currentLevelMoney = reward.Money;
  currentLevelExp = reward.Experience;
  ShowCounted(finalMoneyText.Get(), currentLevelMoney, std::to_string(currentLevelMoney));
  ShowCounted(finalExperienceText.Get(), currentLevelExp, std::to_string(currentLevelExp));
  GameplayManager::AddMoney(currentLevelMoney);
  GameplayManager::AddExperience(currentLevelExp);
}

void Level::ShowHeading() {
  ink::Text* heading = finalResultText.Get();
  if (!heading) return;
  const bool won = currentGameResult == GameResult::Win;
  SetText(heading, LevelText(won ? "victory" : "defeat", {heading}));
  heading->color = won ? victoryColor : defeatColor;
}

// Runs when the result is declared and again when the table opens, so each Stop, StopSpawning and
// Disarm called from here must bear being repeated.
void Level::StopSpawners() {
  if (!OwnerPtr()) return;
  ink::World& world = Owner().GetWorld();
  for (Spawner* spawner : world.FindObjectsOfType<Spawner>(true)) spawner->StopSpawning();
  for (SpawnerPosition* ambush : world.FindObjectsOfType<SpawnerPosition>(true)) ambush->Disarm();
  StopAirSupport();
}

void Level::StopAirSupport() {
  if (!OwnerPtr()) return;
  ink::World& world = Owner().GetWorld();
  for (AirSropSpawner* drops : world.FindObjectsOfType<AirSropSpawner>(true)) drops->Stop();
  for (Bobmardment* strike : world.FindObjectsOfType<Bobmardment>(true)) strike->Stop();
  for (HelicopterSpawner* raids : world.FindObjectsOfType<HelicopterSpawner>(true)) raids->Stop();
}

// Chooses the caption and action of the table's single button. The level type is tested before the
// result, so a battle of type Other leads to the menu whether won or lost, with no clip and no
// chest key. Otherwise a defeat offers a restart, and a win gives one key and leads to the menu.
void Level::SetUpResultButton() {
  ink::World* world = OwnerPtr() ? &Owner().GetWorld() : nullptr;
  std::function<void()> action;
  std::string label;
  if (LevelData.Type == TypeLevel::Other) {
    label = LevelText("continue");
    action = [this] { LoadMenu(); };
  } else if (currentGameResult == GameResult::Lose) {
    SetActive(button, false);  // the doubled reward is offered after a win only
    if (finalClip) finalClip->PlayOneShot(lose);
    label = LevelText("restart");
    action = [this] { Restart(); };
  } else {
    if (finalClip) finalClip->PlayOneShot(win);
    ChestManager::AddKey(1);
    label = LevelText("continue");
    action = [this] { LoadMenu(); };
  }
  SetText(finalButtonResultSwitchedText.Get(), label);
  // The action captures this level, so its connection is kept in a member and not dropped at the
  // end of the call.
  if (result && world) resultListeners_.push_back(result->AddListener(std::move(action)));
}

// Relies on EndLevelShowTable having computed and credited the reward; before that the stored
// amounts are not the battle's reward yet.
void Level::X2Reward() {
  if (!tableShown_ || doubled_ || currentGameResult != GameResult::Win) return;
  doubled_ = true;
  GameplayManager::AddMoney(currentLevelMoney);
  GameplayManager::AddExperience(currentLevelExp);
  // The stored amount stays single and only the text shows the total: with 150 money, the table
  // credited 150, this call adds another 150, and the row counts to 300.
  ShowCounted(finalMoneyText.Get(), 2.0 * currentLevelMoney, std::to_string(2 * currentLevelMoney));
  ShowCounted(finalExperienceText.Get(), 2.0 * currentLevelExp, std::to_string(2 * currentLevelExp));
  if (x2) {
    x2->Owner().SetActive(true);
    x2->SetEnabled(true);
  }
  // The offer is used up, so its button goes; doubled_ still refuses a call that comes another
  // way.
  SetActive(button, false);
}

}  // namespace inkfront
