#pragma once
// Booster: the recharge record of one booster button. A booster is ready once 30 seconds of game
// time have passed since it was last used; it is made ready.
#include <cstdint>

#include "core/constants.h"

namespace inkfront {

struct Booster {
  explicit Booster(std::int32_t number) : index(number) {}

  float CurrentTime = Constants::TIME_RELOAD_BOOSTER;  // seconds since last used
  std::int32_t index = 0;

  bool IsReload() const { return CurrentTime < Constants::TIME_RELOAD_BOOSTER; }
  void ResetTime() { CurrentTime = 0; }
  float UpdateTime(float plusTime) { return CurrentTime += plusTime; }
};

}  // namespace inkfront
