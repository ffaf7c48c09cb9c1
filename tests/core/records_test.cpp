/*
 * Pins the values that plain records have before anyone fills them, and the ones that the Duel
 * factory sets.
 */
#include <gtest/gtest.h>

#include "core/damager_args.h"
#include "core/level_data.h"

namespace inkfront {
namespace {

TEST(DamagerArgsTest, NewHitCarriesNothing) {
  const DamagerArgs args;
  EXPECT_EQ(args.Damage, 0);
  EXPECT_EQ(args.Direction, 0);
  EXPECT_TRUE(args.BoneName.empty());
  EXPECT_TRUE(args.WeaponId.empty());
  // No weapon type is an empty optional, so it cannot be mistaken for the enumerator numbered 0.
  EXPECT_FALSE(args.WeaponType.has_value());
  EXPECT_FALSE(args.Damager);
  EXPECT_FALSE(args.Owner);
}

TEST(CurrentLevelDataTest, DefaultAndDuel) {
  const CurrentLevelData none;
  EXPECT_EQ(none.Type, TypeLevel::Destroyer);
  EXPECT_EQ(none.Difficulty, DifficultyType::Easy);
  EXPECT_TRUE(none.SceneName.empty());
  EXPECT_EQ(none.Number, 0);

  // Type, difficulty and scene name differ from the defaults above; Number stays at 0.
  const CurrentLevelData duel = CurrentLevelData::Duel();
  EXPECT_EQ(duel.Type, TypeLevel::Other);
  EXPECT_EQ(duel.Difficulty, DifficultyType::Hard);
  EXPECT_EQ(duel.SceneName, "Online");
  EXPECT_EQ(duel.Number, 0);
}

}  // namespace
}  // namespace inkfront
