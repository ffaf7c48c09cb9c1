/*
 * Tests loading the item catalogue, first on a small JSON document and then on the shipped data.
 * Each refusal case takes a fresh copy of the good document, damages it and expects a LoadError
 * that names the file and entry, while the repository loaded earlier stays current. The shipped
 * tests check variety, distinct weapons and the start profile. Repositories register themselves as
 * ItemRepository::Instance() while they live, so each test keeps its own in a local variable for
 * as long as it is needed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "core/item_catalogue.h"
#include "core/user_so.h"
#include "engine/object/assets.h"

namespace inkfront {
namespace {

// A small catalogue that loads, pointing at shipped sprites and templates.
ink::Json GoodCatalogue() {
  // Both weapons, both cloths and the other entries are valid, so each refusal case has only the
  // fault it adds. The skin refers to cloths by id, and some cases rely on these ids and
  // positions.
  return ink::Json::parse(R"({"version": 1,
    "weaponsSo": [
      {"Id": "w1", "Ammo": 12, "Magazine": 4, "ShotsPerMinute": 240, "Damage": 10, "ScatterType": "Low",
       "TimeReload": 1.2, "SpriteMain": "Sprites/weapons/pistol_p9", "ClipFire": "shot_pistol_p9",
       "ClipReload": "reload_pistol", "WeaponType": "Pistol", "effectShot": "Prefabs/Weapon/muzzle_pistol", "Cost": 60},
      {"Id": "w2", "Ammo": 30, "Magazine": 4, "ShotsPerMinute": 600, "Damage": 20, "ScatterType": "Medium",
       "TimeReload": 2.3, "SpriteMain": "Sprites/weapons/rifle_assault", "ClipFire": "shot_rifle_assault",
       "ClipReload": "reload_rifle", "WeaponType": "Rifle", "effectShot": "Prefabs/Weapon/muzzle_rifle", "Cost": 1800,
       "IsBuyed": true}],
    "clothsSo": [
      {"Id": "h1", "Type": "helmets", "PercentArmor": 5, "Cost": 80, "SpriteMain": "Sprites/items/helmet_cap"},
      {"Id": "b1", "Type": "backpacks", "PercentArmor": 5, "Cost": 80, "SpriteMain": "Sprites/items/backpack_day"}],
    "grenadesSo": [{"Id": "g1", "Damage": 60, "MaxRadius": 2.5, "Cost": 100, "SpriteMain": "Sprites/items/grenade_frag", "Amount": 3}],
    "medSo": [{"Id": "m1", "Regen": 25, "Cost": 50, "SpriteMain": "Sprites/items/med_bandage"}],
    "skinSo": [{"Clots": ["h1", "b1"]}]})");
}

TEST(ItemCatalogueTest, ReadsEveryListInOrder) {
  // The second argument only labels error messages here; the content comes from the parsed
  // document.
  const auto repository = ReadItemRepository(GoodCatalogue(), "Item Repository.json");
  // A size mismatch must stop the test before the elements are indexed.
  ASSERT_EQ(repository->weaponsSo.size(), 2u);
  EXPECT_EQ(repository->weaponsSo[1]->Id, "w2");
  EXPECT_EQ(repository->weaponsSo[1]->WeaponType, WeaponType::Rifle);
  EXPECT_TRUE(repository->weaponsSo[1]->IsBuyed);
  EXPECT_FALSE(repository->weaponsSo[0]->IsBuyed);  // left out: not owned
  EXPECT_EQ(repository->grenadesSo[0]->Amount, 3);
  EXPECT_EQ(repository->medSo[0]->Amount, 0);
  ASSERT_EQ(repository->skinSo.size(), 1u);
  // Compares shared pointers: the skin has to hold the catalogue's own cloth objects, not equal
  // copies.
  EXPECT_EQ(repository->skinSo[0]->Clots[SkinSO::kHelmet], repository->clothsSo[0]);
  EXPECT_EQ(repository->skinSo[0]->Clots[SkinSO::kBackpack], repository->clothsSo[1]);
  EXPECT_EQ(ItemRepository::Instance(), repository.get());
}

// One way to damage the good document, with the pieces of text its error message must contain.
struct BadCase {
  const char* name;
  // Edits the document in place, so it must be given a copy that no other case uses.
  std::function<void(ink::Json&)> breakIt;
  std::vector<std::string> mentions;  // besides the file name
};

class BrokenCatalogueTest : public ::testing::TestWithParam<BadCase> {};

// Runs once for each BadCase. A refused load must have no side effect on the current repository,
// so a valid one is loaded first and examined again afterwards.
TEST_P(BrokenCatalogueTest, IsRefusedWithTheFileEntryAndProblemAndLeavesTheLoadedOneAlone) {
  // Held until the end of the test: if it were released, there would be no earlier repository to
  // compare Instance() with.
  const auto loaded = ReadItemRepository(GoodCatalogue(), "good.json");
  ink::Json doc = GoodCatalogue();
  GetParam().breakIt(doc);
  try {
    ReadItemRepository(doc, "SO/Repository/Item Repository.json");
    FAIL() << "a broken catalogue loaded";
  } catch (const ink::LoadError& e) {
    const std::string text = e.what();
    // Searching backwards from position 0 can match only at the very start, so this requires the
    // message to begin with the file name.
    EXPECT_EQ(text.rfind("SO/Repository/Item Repository.json: ", 0), 0u) << text;
    for (const auto& m : GetParam().mentions) EXPECT_NE(text.find(m), std::string::npos) << "no '" << m << "' in: " << text;
  }
  // The failed load may have built a repository of its own for a while; it must not remain the
  // current one.
  EXPECT_EQ(ItemRepository::Instance(), loaded.get());
  EXPECT_EQ(loaded->weaponsSo.size(), 2u);
}

// Expected texts name an entry by list, index and id, such as weaponsSo[1] 'w2', and then the
// field or value at fault. The lambda at the end turns the case name into the test name, so names
// must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenCatalogueTest,
    ::testing::Values(
        BadCase{"MissingField", [](ink::Json& d) { d["weaponsSo"][1].erase("Damage"); },
                {"weaponsSo[1] 'w2'", "missing field 'Damage'"}},
        BadCase{"UnknownWeaponType", [](ink::Json& d) { d["weaponsSo"][0]["WeaponType"] = "Laser"; },
                {"weaponsSo[0] 'w1'", "'WeaponType'", "\"Laser\""}},
        BadCase{"DuplicatedId", [](ink::Json& d) { d["weaponsSo"][1]["Id"] = "w1"; },
                {"weaponsSo[1] 'w1'", "duplicated Id 'w1'"}},
        BadCase{"NegativeAmmo", [](ink::Json& d) { d["weaponsSo"][0]["Ammo"] = -5; },
                {"weaponsSo[0] 'w1'", "'Ammo'", "-5"}},
        BadCase{"NegativeMagazines", [](ink::Json& d) { d["weaponsSo"][1]["Magazine"] = -1; },
                {"weaponsSo[1] 'w2'", "'Magazine'"}},
        BadCase{"NegativeGrenadeCount", [](ink::Json& d) { d["grenadesSo"][0]["Amount"] = -2; },
                {"grenadesSo[0] 'g1'", "'Amount'"}},
        BadCase{"UnknownClothType", [](ink::Json& d) { d["clothsSo"][0]["Type"] = "boots"; },
                {"clothsSo[0] 'h1'", "'Type'"}},
        BadCase{"MissingSprite", [](ink::Json& d) { d["medSo"][0]["SpriteMain"] = "Sprites/items/none"; },
                {"medSo[0] 'm1'", "Sprites/items/none"}},
        BadCase{"MissingMuzzleTemplate", [](ink::Json& d) { d["weaponsSo"][0]["effectShot"] = "Prefabs/Weapon/none"; },
                {"weaponsSo[0] 'w1'", "Prefabs/Weapon/none"}},
        BadCase{"SkinWithTwoBackpacks", [](ink::Json& d) { d["skinSo"][0]["Clots"][0] = "b1"; },
                {"skinSo[0]", "helmets", "\"b1\""}},
        BadCase{"MissingList", [](ink::Json& d) { d.erase("medSo"); }, {"medSo: missing list"}},
        BadCase{"EveryBrokenEntryAtOnce",
                [](ink::Json& d) {
                  // Two faults in different lists: loading must go on after the first one and
                  // report both, separated by a line break.
                  d["weaponsSo"][0]["Ammo"] = -1;
                  d["clothsSo"][1].erase("PercentArmor");
                },
                {"weaponsSo[0] 'w1'", "\n", "clothsSo[1] 'b1': missing field 'PercentArmor'"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Sets lower bounds instead of exact counts, so that adding items does not break the test while
// thinning out a kind does.
TEST(ShippedCatalogueTest, HasEveryKindInNumbers) {
  const auto repository = LoadItemRepository();
  EXPECT_GE(repository->weaponsSo.size(), 30u);
  std::map<WeaponType, int> families;
  for (const auto& w : repository->weaponsSo) families[w->WeaponType]++;
  // Walks the enumeration and not the map, because a family without weapons would have no key in
  // the map; operator[] gives 0 for it and the check fails.
  for (const auto& [type, name] : ink::EnumTraits<WeaponType>::values) EXPECT_GE(families[type], 3) << name;

  int helmets = 0, masks = 0, backpacks = 0;
  for (const auto& c : repository->clothsSo) {
    // Backpacks are sorted out first. Masks are a subset of the helmets type, so IsMask has to be
    // asked before counting the rest as helmets.
    if (c->Type == ClothType::backpacks) ++backpacks;
    else if (c->IsMask()) ++masks;
    else ++helmets;
    EXPECT_GT(c->PercentArmor, 0) << c->Id;
  }
  EXPECT_GE(helmets, 6);
  EXPECT_GE(masks, 6);
  EXPECT_GE(backpacks, 6);
  EXPECT_GE(repository->grenadesSo.size(), 3u);
  EXPECT_GE(repository->medSo.size(), 3u);
}

// Puts the compared stats and the cost of each weapon in a set; a failed insertion means an
// earlier weapon matches in all seven. Id, name of the sprite and sounds are left out, since a
// different look alone does not make a different choice.
TEST(ShippedCatalogueTest, NoTwoWeaponsAreTheSameChoice) {
  const auto repository = LoadItemRepository();
  std::set<std::tuple<int, int, float, int, ScatterType, float, int>> seen;
  for (const auto& w : repository->weaponsSo)
    EXPECT_TRUE(seen.insert({w->Ammo, w->Magazine, w->ShotsPerMinute, w->Damage, w->ScatterType, w->TimeReload, w->Cost}).second)
        << w->Id;
}

TEST(ShippedCatalogueTest, StartProfileIsCheapOwnedAndStocked) {
  // Has to come before LoadUserSO, which fails without a current catalogue, and has to live on for
  // the pointer comparisons.
  const auto repository = LoadItemRepository();
  const UserSO user = LoadUserSO(PATH_START_PROFILE);
  // All five are dereferenced below, so a missing one ends the test here.
  ASSERT_TRUE(user.FirstWeaponSO && user.SecondWeaponSO && user.SkinSO && user.GrenadeSO && user.MedSo);
  EXPECT_EQ(user.FirstWeaponSO, repository->Find<WeaponSO>(user.FirstWeaponSO->Id));  // the shared definition
  EXPECT_EQ(user.FirstWeaponSO->WeaponType, WeaponType::Rifle);
  EXPECT_EQ(user.SecondWeaponSO->WeaponType, WeaponType::Pistol);
  // Lowest cost within one family. A family with no weapons would give INT32_MAX, which then fails
  // the comparison with a real cost.
  auto cheapest = [&](WeaponType type) {
    int cost = INT32_MAX;
    for (const auto& w : repository->weaponsSo)
      if (w->WeaponType == type) cost = std::min(cost, w->Cost);
    return cost;
  };
  EXPECT_EQ(user.FirstWeaponSO->Cost, cheapest(WeaponType::Rifle));
  EXPECT_EQ(user.SecondWeaponSO->Cost, cheapest(WeaponType::Pistol));
  const ClothSO& helmet = *user.SkinSO->Clots[SkinSO::kHelmet];
  const ClothSO& backpack = *user.SkinSO->Clots[SkinSO::kBackpack];
  EXPECT_EQ(helmet.Type, ClothType::helmets);
  EXPECT_EQ(backpack.Type, ClothType::backpacks);
  // The items have different types, so they are gathered as pointers to their common base; get()
  // lends them without taking ownership.
  for (const ItemSO* item : std::initializer_list<const ItemSO*>{user.FirstWeaponSO.get(), user.SecondWeaponSO.get(),
                                                                 &helmet, &backpack, user.GrenadeSO.get(), user.MedSo.get()})
    EXPECT_TRUE(item->IsBuyed) << item->ToString();
  EXPECT_GT(user.GrenadeSO->Amount, 0);
  EXPECT_GT(user.MedSo->Amount, 0);
  EXPECT_EQ(user.Money, 50);  // the rest keeps the construction values
  EXPECT_EQ(user.UpgradeLevels, std::vector<std::int32_t>(4, 0));
  // Nothing else is owned from the start.
  int owned = 0;
  // Each bool adds 0 or 1, so the sum is the number of owned weapons: the rifle and the pistol of
  // the start profile.
  for (const auto& w : repository->weaponsSo) owned += w->IsBuyed;
  EXPECT_EQ(owned, 2);
}

TEST(ShippedCatalogueTest, StartProfileNeedsACatalogue) {
  // Holds only if the other tests have let go of their repositories, so one kept in a static would
  // break this test.
  ASSERT_EQ(ItemRepository::Instance(), nullptr);
  EXPECT_THROW(LoadUserSO(PATH_START_PROFILE), ink::LoadError);
}

}  // namespace
}  // namespace inkfront
