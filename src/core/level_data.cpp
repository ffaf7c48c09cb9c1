/*
 * Builds the fixed description of the duel level, with Number 0.
 */
#include "core/level_data.h"

namespace inkfront {

CurrentLevelData CurrentLevelData::Duel() {
  return {.Type = TypeLevel::Other, .Difficulty = DifficultyType::Hard, .SceneName = "Online", .Number = 0};
}

}  // namespace inkfront
