// The pause panel and the battle's time scale.
#include "battle/level.h"
#include "engine/base/log.h"
#include "engine/object/assets.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/time/clock.h"

namespace inkfront {

void Level::Pause() {
  IsPause = true;
  ink::Time::SetTimeScale(0);
  if (popUpPause) popUpPause->SetActive(true);
}

// With a holding window open, Pause then UnPause leaves the scale at 0; the later HoldTime(false)
// brings back TimeScaleLevel.
void Level::UnPause() {
  IsPause = false;
  ink::Time::SetTimeScale(timeHeld_ ? 0 : TimeScaleLevel);
  if (popUpPause) popUpPause->SetActive(false);
}

void Level::HoldTime(bool hold) {
  timeHeld_ = hold;
  // During a pause only the flag changes, and UnPause reads it, so a window closing behind the
  // pause panel cannot start the battle.
  if (!IsPause) ink::Time::SetTimeScale(hold ? 0 : TimeScaleLevel);
}

void Level::Restart() {
  if (OwnerPtr()) LoadSceneByName(Owner().GetWorld().ActiveSceneName());
}

void Level::LoadMenu() { LoadSceneByName(SCENE_MENU); }

bool Level::LoadSceneByName(const std::string& name) {
  if (!OwnerPtr()) return false;
  // Tested before the time scale is touched, so a failed load leaves a paused battle paused.
  if (!ink::Assets::Exists("Scenes/" + name)) {
    ink::Log::Error("scene '" + name + "' does not exist; the battle goes on");
    return false;
  }
  // The next scene starts at normal speed whatever this battle had.
  ink::Time::SetTimeScale(1);
  Owner().GetWorld().LoadScene(name);
  return true;
}

}  // namespace inkfront
