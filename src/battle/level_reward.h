#pragma once
// The reward of a battle, as the result table computes it when it opens.
#include <cstdint>

#include "core/enums.h"

namespace inkfront {

struct LevelReward {
  std::int32_t Money = 0;
  std::int32_t Experience = 0;
  bool operator==(const LevelReward&) const = default;
};

// The score rounded to the nearest integer, halves to the even neighbour (12.5 → 12, 13.5 → 14).
std::int32_t RoundScore(float score);

// Money = combo points + the difficulty's money bonus + the rounded score; experience likewise
// with the experience bonus.
LevelReward ComputeReward(std::int32_t comboPoint, DifficultyType difficulty, float score);

// The score one kill of an enemy, zombie or vehicle adds on that difficulty.
float KillScore(DifficultyType difficulty);

}  // namespace inkfront
