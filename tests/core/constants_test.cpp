/*
 * Pins the lookup tables of Constants: the slot name for each weapon type, and the bonus arrays
 * indexed by the number of an enumerator. Those arrays carry no keys, so reordering either a table
 * or its enumeration would silently shift the bonuses.
 */
#include "core/constants.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace inkfront {
namespace {

TEST(ConstantsTest, SlotNameByWeaponType) {
  // The mapping is not one to one: shotguns and bullpups share the slot of the rifles.
  const std::pair<WeaponType, std::string> cases[] = {
      {WeaponType::Pistol, "pistols"},     {WeaponType::Submachine, "submachines"},
      {WeaponType::Rifle, "rifles"},       {WeaponType::Launcher, "launchers"},
      {WeaponType::ShotGun, "rifles"},     {WeaponType::Bullpup, "rifles"},
  };
  for (const auto& [type, slot] : cases)
    EXPECT_EQ(Constants::GetSlotNameByWeaponType(type), slot) << ink::EnumName(type);

  // A number read from bad data names no slot rather than a wrong one.
  EXPECT_EQ(Constants::GetSlotNameByWeaponType(static_cast<WeaponType>(42)), Constants::EMPTY);
}

// Easy is the first position and Hard, numbered 2, the third, so BonusMoney[2] has to hold 9.
TEST(ConstantsTest, DifficultyBonusesByPosition) {
  EXPECT_EQ(Constants::BonusMoney[ToInt(DifficultyType::Easy)].Value, 3);
  EXPECT_EQ(Constants::BonusMoney[ToInt(DifficultyType::Hard)].Value, 9);
  EXPECT_EQ(Constants::BonusExperience[ToInt(DifficultyType::Medium)].Value, 4);
  EXPECT_EQ(Constants::BonusExperience[ToInt(DifficultyType::Hard)].Value, 6);
  EXPECT_FLOAT_EQ(Constants::BonusKillMoney[ToInt(DifficultyType::Easy)].Value, 0.5f);
  EXPECT_FLOAT_EQ(Constants::BonusKillMoney[ToInt(DifficultyType::Hard)].Value, 1.5f);
}

TEST(ConstantsTest, CombinationBonusBySeriesPosition) {
  // The position is the enumerator's own number: shot1kill is 7, so entry 7 must be 1, and
  // megakill is 11, so entry 11 must be 2.
  const std::pair<TypeNotificationSeries, int> cases[] = {
      {TypeNotificationSeries::doublekill, 1}, {TypeNotificationSeries::ace, 3},
      {TypeNotificationSeries::shot1kill, 1},  {TypeNotificationSeries::rampage, 3},
      {TypeNotificationSeries::unstoppable, 2}, {TypeNotificationSeries::megakill, 2},
  };
  for (const auto& [series, bonus] : cases)
    EXPECT_EQ(Constants::CombinationBonusMoney[ToInt(series)].Value, bonus) << ink::EnumName(series);
}

}  // namespace
}  // namespace inkfront
