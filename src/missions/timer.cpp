/*
 * Counts currentTime down each frame, shows it with its unit, and hides the object before raising
 * EndTimer.
 */
#include "missions/timer.h"

#include "battle/level_text.h"
#include "engine/base/format.h"
#include "engine/object/game_object.h"
#include "engine/time/clock.h"
#include "engine/ui/text.h"
#include "missions/mission_log.h"

namespace inkfront {

Timer* Timer::Instance = nullptr;
ink::Event<> Timer::EndTimer;

void Timer::Describe(ink::TypeBuilder<Timer>& t) {
  t.Field("timer", &Timer::timer)
      .Field("currentTime", &Timer::currentTime)
      .Field("firstStartEnabled", &Timer::firstStartEnabled)
      .Method("Enable", &Timer::Enable)
      .Method("Disable", &Timer::Disable);
}

Timer::Timer() { Instance = this; }

Timer::~Timer() {
  if (Instance == this) Instance = nullptr;
}

void Timer::Awake() {
  // The unit is fetched here too, so a timer that runs from the start shows it.
  localizSec = LevelLabel(kUnitKey, {timer.Get()});
  // Clearing the flag makes this hiding a one-time step.
  if (firstStartEnabled) {
    Disable();
    firstStartEnabled = false;
  }
}

void Timer::Enable() {
  localizSec = LevelLabel(kUnitKey, {timer.Get()});
  Owner().SetActive(true);
  ShowTime();
}

void Timer::Disable() { Owner().SetActive(false); }

void Timer::Update() {
  // Zero still counts as running: 0.01 less a frame of 0.02 gives -0.01, and the next Update ends
  // the timer.
  if (currentTime >= 0) {
    currentTime -= ink::Time::DeltaTime();
  } else {
    // Hidden before the event, so a listener that calls Enable is not undone. It should call Reset
    // first, as currentTime is still negative and the next Update would end the timer again.
    Disable();
    MissionLog::Step("timer ended", "");
    EndTimer();
  }
  ShowTime();
}

void Timer::ShowTime() {
  const std::string seconds = ink::FormatNumber(currentTime, "00");
  ShowLine(timer.Get(), seconds + localizSec);
}

}  // namespace inkfront
