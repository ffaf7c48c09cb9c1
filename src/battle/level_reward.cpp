/*
 * Turns a finished battle's combo points, difficulty and score into a money and experience payout,
 * and looks up the per-kill score. Both lookups go through Row, so an unknown difficulty falls
 * back to the first table row.
 */
#include "battle/level_reward.h"

#include <cmath>
#include <limits>

#include "core/constants.h"

namespace inkfront {

namespace {

std::size_t Row(DifficultyType difficulty) {
  // A negative value wraps to a huge index here, so the single size check rejects it too.
  const auto i = static_cast<std::size_t>(ToInt(difficulty));
  return i < Constants::BonusMoney.size() ? i : 0;  // a stored value out of range counts as Easy
}

}  // namespace

std::int32_t RoundScore(float score) {
  if (!std::isfinite(score)) return 0;
  const double r = std::nearbyint(static_cast<double>(score));  // default mode: halves to even
  // Clamping happens in double, which holds both int32 limits exactly: 3e9 becomes 2147483647.
  constexpr double lo = std::numeric_limits<std::int32_t>::min();
  constexpr double hi = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(r < lo ? lo : (r > hi ? hi : r));
}

LevelReward ComputeReward(std::int32_t comboPoint, DifficultyType difficulty, float score) {
  const std::size_t row = Row(difficulty);
  const std::int32_t s = RoundScore(score);
  return {comboPoint + Constants::BonusMoney[row].Value + s, comboPoint + Constants::BonusExperience[row].Value + s};
}

float KillScore(DifficultyType difficulty) { return Constants::BonusKillMoney[Row(difficulty)].Value; }

}  // namespace inkfront
