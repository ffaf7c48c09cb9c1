// The pause panel and the battle's time scale.
#include "battle/level.h"
#include "engine/object/game_object.h"
#include "engine/time/clock.h"

namespace inkfront {

void Level::Pause() {
  IsPause = true;
  ink::Time::SetTimeScale(0);
  if (popUpPause) popUpPause->SetActive(true);
}

void Level::UnPause() {
  IsPause = false;
  ink::Time::SetTimeScale(TimeScaleLevel);
  if (popUpPause) popUpPause->SetActive(false);
}

}  // namespace inkfront
