/*
 * Guards the name and number tables behind the enumerations. A typed suite walks the EnumTraits
 * values of each listed type and converts every entry both ways, and a second test pins chosen
 * pairs. The first finds clashes within a table, but would still pass if all numbers moved
 * together, which is what the pinned pairs catch.
 */
#include "core/enums.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace inkfront {
namespace {

// Every enumeration reads back by name and by number, with no name or number used twice.
template <class E>
class EnumNamesTest : public testing::Test {};

using AllEnums = testing::Types<ClothType, TypeLevel, DifficultyType, GameResult, StateCreature,
                                TypeNotificationSeries, AirType, ChestRewardType, OffsetType, ShoperType,
                                ScatterType, WeaponType>;
// Instantiates the tests below once for each type in AllEnums; an enumeration left out of that
// list is not checked.
TYPED_TEST_SUITE(EnumNamesTest, AllEnums);

TYPED_TEST(EnumNamesTest, NamesAndNumbersRoundTrip) {
  std::set<std::string_view> names;
  std::set<std::int32_t> numbers;
  for (const auto& [value, name] : ink::EnumTraits<TypeParam>::values) {
    // insert gives false in second when the key was already there, which is how a repeated name is
    // noticed.
    EXPECT_TRUE(names.insert(name).second) << "duplicate name " << name;
    EXPECT_TRUE(numbers.insert(ToInt(value)).second) << "duplicate number " << ToInt(value);
    // With a duplicate, a lookup could return the other enumerator, so these round trips rely on
    // uniqueness too.
    EXPECT_EQ(ink::EnumFromName<TypeParam>(name), value) << name;
    EXPECT_EQ(ink::EnumFromInt<TypeParam>(ToInt(value)), value) << name;
    EXPECT_EQ(ink::EnumName(value), name);
  }
}

// The name is attached to the number check so that a failure tells which enumerator moved.
template <class E>
void ExpectNamed(E value, std::int32_t number, std::string_view name) {
  EXPECT_EQ(ToInt(value), number) << name;
  EXPECT_EQ(ink::EnumName(value), name);
}

// Numbers that are stored or multiplied, and names that double as slot, animation or key text.
TEST(EnumsTest, FixedNumbersAndNames) {
  ExpectNamed(ClothType::helmets, 0, "helmets");
  ExpectNamed(ClothType::backpacks, 1, "backpacks");
  ExpectNamed(TypeLevel::Mission, 1, "Mission");
  ExpectNamed(TypeLevel::Other, 3, "Other");
  ExpectNamed(DifficultyType::Hard, 2, "Hard");
  ExpectNamed(StateCreature::Crouch_idle, 5, "Crouch_idle");
  ExpectNamed(StateCreature::Hostages_Crouch_Idle, 13, "Hostages_Crouch_Idle");
  ExpectNamed(StateCreature::Shoot_Not_Looping, 17, "Shoot_Not_Looping");
  ExpectNamed(TypeNotificationSeries::shot1kill, 7, "shot1kill");
  ExpectNamed(TypeNotificationSeries::megakill, 11, "megakill");
  ExpectNamed(ChestRewardType::Weapon, 4, "Weapon");
  ExpectNamed(OffsetType::right, 1, "right");
  // The only negative number pinned here: left and right are opposite signs, so a table lookup
  // cannot use them directly as indexes.
  ExpectNamed(OffsetType::left, -1, "left");
  ExpectNamed(ScatterType::Exactly, 1, "Exactly");
  ExpectNamed(ScatterType::High, 4, "High");
  ExpectNamed(WeaponType::ShotGun, 4, "ShotGun");
  ExpectNamed(WeaponType::Bullpup, 5, "Bullpup");

  // Spread classes start at 1: there is no zero multiplier.
  EXPECT_EQ(ink::EnumFromInt<ScatterType>(0), std::nullopt);
}

}  // namespace
}  // namespace inkfront
