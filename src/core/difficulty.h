#pragma once
// The difficulty chosen in the menu, read by wave settings at every call. The profile manager owns
// the choice and forwards to this holder, so core code reads it without depending on the menus.
#include "core/enums.h"

namespace inkfront {

class CurrentDifficulty {
 public:
  CurrentDifficulty() = delete;
  static DifficultyType Get();
  static void Set(DifficultyType difficulty);
};

}  // namespace inkfront
