/*
 * Simulates adverts with two timers, one for loading and one for playing, which Tick counts down
 * and turns into notifications.
 */
#include "adverts/scripted_advert_provider.h"

namespace inkfront {

void ScriptedAdvertProvider::LoadRewardedAd(const std::string& unit) {
  calls.push_back("load");
  unit_ = unit;
  // Even a load that then fails discards an advert that was ready.
  ready_ = false;
  if (script.failLoads > 0) {
    --script.failLoads;
    FailedToLoad();
    return;
  }
  loading_ = true;
  loadLeft_ = script.loadSeconds;
  // A loadSeconds of 0 makes the advert ready within this call.
  Tick(0);
}

void ScriptedAdvertProvider::ShowRewardedAd(const std::string& unit) {
  calls.push_back("show");
  if (!IsRewardedAdReady(unit) || playing_) return;
  ready_ = false;
  if (script.failToDisplay) {
    FailedToDisplay();
    return;
  }
  playing_ = true;
  playLeft_ = script.advertSeconds;
}

void ScriptedAdvertProvider::Tick(float realSeconds) {
  if (loading_ && (loadLeft_ -= realSeconds) <= 0) {
    loading_ = false;
    ready_ = true;
  }
  if (!playing_) return;
  playLeft_ -= realSeconds;
  if (script.closeEarly && playLeft_ <= 0) {
    playing_ = false;
    Hidden();
  } else if (!script.closeEarly && playLeft_ <= 0) {
    // Cleared first because a handler that loads again re-enters Tick, which would otherwise end
    // this same advert twice.
    playing_ = false;
    RewardReceived();
    Hidden();
  }
}

}  // namespace inkfront
