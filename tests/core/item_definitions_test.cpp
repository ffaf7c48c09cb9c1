/*
 * Covers the item definitions and the objects that hold them, without reading any file. Typed
 * tests run the same ordering rules over weapons, cloths, grenades and medical items: natural
 * order goes by cost, while the static Compare goes by id. The rest covers copying a weapon, the
 * defaults of a new UserSO, how repositories hand over the current instance, and how a mask is
 * told from a helmet.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/item_repository.h"
#include "core/user_so.h"

namespace inkfront {
namespace {

// Fills only the two fields that ordering looks at; the others keep their defaults.
template <class T>
std::shared_ptr<T> Item(std::string id, int cost) {
  auto item = std::make_shared<T>();
  item->Id = std::move(id);
  item->Cost = cost;
  return item;
}

template <class T>
class NaturalOrderTest : public ::testing::Test {};
using Kinds = ::testing::Types<WeaponSO, ClothSO, GrenadeSO, MedSO>;
TYPED_TEST_SUITE(NaturalOrderTest, Kinds);

TYPED_TEST(NaturalOrderTest, SortsCheapestFirst) {
  // Ids and costs are out of step, as "b" costs most and "a" least, and the input starts unsorted,
  // so neither input order nor id order gives 50, 75, 100.
  std::vector<std::shared_ptr<TypeParam>> items{Item<TypeParam>("b", 100), Item<TypeParam>("a", 50),
                                                 Item<TypeParam>("c", 75)};
  std::sort(items.begin(), items.end(), ByNaturalOrder{});
  EXPECT_EQ(items[0]->Cost, 50);
  EXPECT_EQ(items[1]->Cost, 75);
  EXPECT_EQ(items[2]->Cost, 100);
  // Equal cost compares as 0 even though the ids "a" and "z" differ.
  EXPECT_EQ(items[0]->CompareTo(Item<TypeParam>("z", 50).get()), 0);
}

TYPED_TEST(NaturalOrderTest, ComparedWithAnotherKindOrNothingFails) {
  const auto self = Item<TypeParam>("mine", 1);
  // Picks a kind that differs from the one under test: a cloth for weapons, a weapon for all
  // others. Both branches are converted to the base pointer because a conditional needs one common
  // type.
  const auto other = std::is_same_v<TypeParam, WeaponSO> ? std::shared_ptr<ItemSO>(Item<ClothSO>("cap", 1))
                                                          : std::shared_ptr<ItemSO>(Item<WeaponSO>("ak", 1));
  try {
    // The equal cost of 1 must not matter: the kind is checked, and a mismatch throws instead of
    // returning 0.
    self->CompareTo(other.get());
    FAIL() << "compared with " << other->ToString();
  } catch (const std::invalid_argument& e) {
    EXPECT_EQ(std::string(e.what()), "error " + other->ToString() + " not found");
  }
  EXPECT_THROW(self->CompareTo(nullptr), std::invalid_argument);
}

TYPED_TEST(NaturalOrderTest, CompareOrdersByIdIgnoringCase) {
  // The costs point the other way, so a comparison by cost would fail here. Case matters too: in
  // plain ASCII order "Banana" would come before "apple".
  EXPECT_LT(TypeParam::Compare(*Item<TypeParam>("apple", 9), *Item<TypeParam>("Banana", 1)), 0);
  EXPECT_GT(TypeParam::Compare(*Item<TypeParam>("Zed", 1), *Item<TypeParam>("alpha", 9)), 0);
  // When one id is the beginning of the other, the shorter comes first.
  EXPECT_LT(TypeParam::Compare(*Item<TypeParam>("ak", 1), *Item<TypeParam>("ak47", 1)), 0);
}

TEST(CompareIds, IsATotalOrderIndependentOfCaseFirst) {
  // Case is ignored at first but still breaks the tie; otherwise two different ids would count as
  // the same one.
  EXPECT_EQ(CompareIds("Rifle", "rifle") == 0, false);  // still distinct ids
  // Swapping the arguments must flip the sign, or sorting with this comparison would be
  // inconsistent.
  EXPECT_EQ(CompareIds("Rifle", "rifle"), -CompareIds("rifle", "Rifle"));
  EXPECT_EQ(CompareIds("same", "same"), 0);
  // Without case, "pistol_z" is a prefix of "pistol_zz", so the first sorts before the second.
  EXPECT_LT(CompareIds("pistol_Z", "pistol_zz"), 0);
}

TEST(WeaponSOCopy, CopiesEveryFieldAndStaysIndependent) {
  WeaponSO original;
  original.Id = "rifle_carbine";
  original.Ammo = 20;
  original.Magazine = 4;
  original.ShotsPerMinute = 450;
  original.Damage = 16;
  original.ScatterType = ScatterType::Medium;
  original.TimeReload = 2;
  original.SpriteMain = "Sprites/weapons/rifle_carbine";
  original.ClipFire = "shot_rifle_carbine";
  original.ClipReload = "reload_rifle";
  original.WeaponType = WeaponType::Rifle;
  original.effectShot = {"Prefabs/Weapon/muzzle_rifle"};
  original.Cost = 150;
  original.IsBuyed = false;

  WeaponSO copy(original);
  // Comparing the written form covers each field the codec writes, including ones added to it
  // later.
  EXPECT_EQ(ink::FieldCodec<WeaponSO>::Write(copy), ink::FieldCodec<WeaponSO>::Write(original));

  // Changes a flag, a number and a string in the copy to show that the original shares none of
  // them.
  copy.IsBuyed = true;
  copy.Ammo = 1;
  copy.Id = "picked up";
  EXPECT_FALSE(original.IsBuyed);
  EXPECT_EQ(original.Ammo, 20);
  EXPECT_EQ(original.Id, "rifle_carbine");
}

TEST(UserSOTest, FreshProfile) {
  const UserSO user;
  EXPECT_EQ(user.Money, 50);
  EXPECT_EQ(user.Experience, 50);
  EXPECT_EQ(user.LevelDOpenedCount, 3);
  EXPECT_EQ(user.LevelMOpenedCount, 3);
  EXPECT_EQ(user.UpgradeLevels, std::vector<std::int32_t>(4, 0));
  EXPECT_EQ(user.Color, (ink::Color{0, 0, 0, 1}));
  EXPECT_TRUE(user.Sound && user.Music && user.CameraShaking);
  EXPECT_FALSE(user.Blood || user.Target);
  EXPECT_EQ(user.KeyCount, 0);
  EXPECT_FALSE(user.FirstWeaponSO || user.SecondWeaponSO || user.SkinSO || user.GrenadeSO || user.MedSo);
}

// Instance() follows the lifetimes: a new repository takes over, and when it is destroyed the one
// still alive becomes current again. With none left the result is null.
TEST(ItemRepositoryTest, LastCreatedWinsAndAnOlderOneTakesOverWhenItGoes) {
  auto first = std::make_unique<ItemRepository>();
  EXPECT_EQ(ItemRepository::Instance(), first.get());
  {
    ItemRepository second;
    EXPECT_EQ(ItemRepository::Instance(), &second);
  }
  EXPECT_EQ(ItemRepository::Instance(), first.get());
  first.reset();
  EXPECT_EQ(ItemRepository::Instance(), nullptr);
}

TEST(ItemRepositoryTest, FindsTheSharedDefinitionById) {
  ItemRepository repository;
  repository.weaponsSo = {Item<WeaponSO>("a", 1), Item<WeaponSO>("b", 2)};
  // The id "b" is used by a weapon and by a cloth, so the type given to Find must select the list;
  // no grenade has it, which gives null.
  repository.clothsSo = {Item<ClothSO>("b", 3)};
  EXPECT_EQ(repository.Find<WeaponSO>("b"), repository.weaponsSo[1]);
  EXPECT_EQ(repository.Find<ClothSO>("b"), repository.clothsSo[0]);
  EXPECT_EQ(repository.Find<GrenadeSO>("b"), nullptr);
}

TEST(ClothSOTest, MasksAreHelmetsByIdPrefix) {
  ClothSO mask;
  // Type is left at its default, which has to count as a helmet for this to be a mask.
  mask.Id = "mask_gas";
  EXPECT_TRUE(mask.IsMask());
  // The prefix alone is not enough: with the same id, a backpack is not a mask.
  mask.Type = ClothType::backpacks;
  EXPECT_FALSE(mask.IsMask());
  ClothSO helmet;
  helmet.Id = "helmet_steel";
  EXPECT_FALSE(helmet.IsMask());
}

}  // namespace
}  // namespace inkfront
