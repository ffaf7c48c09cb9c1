/*
 * Translates between the live profile with its catalogue and the plain save record, in both
 * directions. Saving reads the profile and the catalogue's lists into a SaveData; loading takes a
 * SaveParse and writes back only the members that the parse took. The SurplusFlags object links
 * the two: loading fills it and saving appends it, so both calls need the same one for the extra
 * flags to survive. On loading, items are equipped before their amounts are set, because an amount
 * belongs to the equipped object.
 */
#include "meta/save_profile.h"

#include <memory>

#include "core/item_repository.h"
#include "core/user_so.h"
#include "meta/save_data.h"

namespace inkfront {
namespace {

// An empty slot becomes nullopt, which ApplyItem skips on loading without reporting a problem.
std::optional<std::string> IdOf(const ItemSO* item) {
  if (!item) return std::nullopt;
  return item->Id;
}

// Position is the only link between a flag and its item, so the catalogue's order must match
// between saving and loading. Items flagged 1, 0, 1 with a surplus of 1 give 1, 0, 1, 1.
template <class T>
void AppendFlags(const std::vector<std::shared_ptr<T>>& items, const std::vector<bool>& surplus, std::vector<bool>& out) {
  out.clear();
  for (const auto& item : items) out.push_back(item->IsBuyed);
  out.insert(out.end(), surplus.begin(), surplus.end());
}

// Flags by position; stored flags past the catalogue's end are kept for the next write.
template <class T>
void ApplyFlags(const SaveParse& parse, std::string_view member, const std::vector<bool>& stored,
                std::vector<std::shared_ptr<T>>& items, std::vector<bool>& surplus) {
  // A member that was not taken leaves the items' flags and the earlier surplus as they were.
  if (!parse.Taken(member)) return;
  surplus.clear();
  for (std::size_t i = 0; i < stored.size(); ++i) {
    // A skipped position inside the catalogue leaves that item's current flag alone.
    const bool usable = !parse.Skipped(member, i);
    if (i < items.size()) {
      if (usable) items[i]->IsBuyed = stored[i];
    } else {
      // An unusable surplus entry is kept as false instead of being dropped, so the entries after
      // it hold their positions. With 3 items and 5 stored flags ending in 0, 1, where index 3 was
      // skipped, the surplus becomes 0, 1.
      surplus.push_back(usable && stored[i]);
    }
  }
}

// The slot takes the last catalogue item with that Id which `fits` (with duplicate Ids the last
// one wins); no such item leaves the slot as it was.
template <class T, class Fits>
void ApplyItem(const SaveParse& parse, std::string_view member, const std::optional<std::string>& id,
               const std::vector<std::shared_ptr<T>>& items, std::shared_ptr<T>& slot, Fits fits, const char* what,
               std::vector<std::string>& problems) {
  if (!parse.Taken(member) || !id) return;
  std::shared_ptr<T> found;
  for (const auto& item : items)
    if (item->Id == *id && fits(*item)) found = item;
  if (found) {
    // The slot shares the catalogue's own object, so an amount later written through the slot
    // changes the catalogue item too.
    slot = std::move(found);
    return;
  }
  problems.push_back("\"" + std::string(member) + "\" names '" + *id + "', which is not " + what +
                     " of the catalogue; keeping " + (slot ? "'" + slot->Id + "'" : std::string("none")));
}

}  // namespace

SaveData SaveDataFromProfile(const UserSO& user, const ItemRepository& catalogue, const SurplusFlags& surplus) {
  SaveData d;
  d.Color = {user.Color.r, user.Color.g, user.Color.b, user.Color.a};
  // The amount is held by the equipped item itself, so an empty slot is written as 0.
  d.CountGrenade = user.GrenadeSO ? user.GrenadeSO->Amount : 0;
  d.Money = user.Money;
  d.CountHealth = user.MedSo ? user.MedSo->Amount : 0;
  d.Exp = user.Experience;
  if (user.SkinSO) {
    d.IdClothHelmet = IdOf(user.SkinSO->Clots[SkinSO::kHelmet].get());
    d.IdClothBackpack = IdOf(user.SkinSO->Clots[SkinSO::kBackpack].get());
  }
  d.IdGrenade = IdOf(user.GrenadeSO.get());
  d.IdMed = IdOf(user.MedSo.get());
  d.IdWeaponFirst = IdOf(user.FirstWeaponSO.get());
  d.IdWeaponSecond = IdOf(user.SecondWeaponSO.get());
  d.LevelDOpenedCount = user.LevelDOpenedCount;
  d.LevelMOpenedCount = user.LevelMOpenedCount;
  d.UpgradeLevels = user.UpgradeLevels;
  d.Sound = user.Sound;
  d.Music = user.Music;
  d.CameraShaking = user.CameraShaking;
  d.Blood = user.Blood;
  d.Target = user.Target;
  d.KeyCount = user.KeyCount;
  AppendFlags(catalogue.weaponsSo, surplus.Weapons, d.Weapons);
  AppendFlags(catalogue.grenadesSo, surplus.Grenades, d.Grenades);
  AppendFlags(catalogue.medSo, surplus.Meds, d.Meds);
  AppendFlags(catalogue.clothsSo, surplus.Cloths, d.Cloths);
  return d;
}

std::vector<std::string> ApplySaveData(const SaveParse& parse, UserSO& user, ItemRepository& catalogue,
                                       SurplusFlags& surplus) {
  std::vector<std::string> problems;
  // An unreadable parse changes nothing and returns no problems, so an empty result alone does not
  // prove that a save was applied.
  if (!parse.readable) return problems;
  const SaveData& d = parse.data;
  auto copy = [&parse](std::string_view member, auto& to, const auto& from) {
    if (parse.Taken(member)) to = from;
  };
  if (parse.Taken("Color")) user.Color = ink::Color(d.Color.r, d.Color.g, d.Color.b, d.Color.a);
  copy("Money", user.Money, d.Money);
  copy("Exp", user.Experience, d.Exp);
  copy("LevelDOpenedCount", user.LevelDOpenedCount, d.LevelDOpenedCount);
  copy("LevelMOpenedCount", user.LevelMOpenedCount, d.LevelMOpenedCount);
  copy("Sound", user.Sound, d.Sound);
  copy("Music", user.Music, d.Music);
  copy("CameraShaking", user.CameraShaking, d.CameraShaking);
  copy("Blood", user.Blood, d.Blood);
  copy("Target", user.Target, d.Target);
  if (parse.Taken("UpgradeLevels")) {
    // Every position the game reads exists; an unusable one keeps the level it had.
    std::vector<std::int32_t> levels = d.UpgradeLevels;
    // Stored levels 3, 5 with index 1 skipped, over current levels 1, 2, 4, 0, become 3, 2 here
    // and 3, 2, 0, 0 after padding. A list longer than four keeps its extra entries.
    for (std::size_t i = 0; i < levels.size(); ++i)
      if (parse.Skipped("UpgradeLevels", i)) levels[i] = i < user.UpgradeLevels.size() ? user.UpgradeLevels[i] : 0;
    if (levels.size() < 4) levels.resize(4, 0);
    user.UpgradeLevels = std::move(levels);
  }
  copy("KeyCount", user.KeyCount, d.KeyCount);

  // The next two calls bind references to entries of Clots, so the SkinSO has to exist first, even
  // when neither cloth is applied.
  if (!user.SkinSO) user.SkinSO = std::make_shared<SkinSO>();
  ApplyItem(parse, "IdClothHelmet", d.IdClothHelmet, catalogue.clothsSo, user.SkinSO->Clots[SkinSO::kHelmet],
            [](const ClothSO& c) { return c.Type == ClothType::helmets; }, "a helmet", problems);
  ApplyItem(parse, "IdClothBackpack", d.IdClothBackpack, catalogue.clothsSo, user.SkinSO->Clots[SkinSO::kBackpack],
            [](const ClothSO& c) { return c.Type == ClothType::backpacks; }, "a backpack", problems);
  ApplyItem(parse, "IdWeaponFirst", d.IdWeaponFirst, catalogue.weaponsSo, user.FirstWeaponSO,
            [](const WeaponSO& w) { return w.WeaponType != WeaponType::Pistol; }, "a main weapon", problems);
  ApplyItem(parse, "IdWeaponSecond", d.IdWeaponSecond, catalogue.weaponsSo, user.SecondWeaponSO,
            [](const WeaponSO& w) { return w.WeaponType == WeaponType::Pistol; }, "a pistol", problems);
  auto any = [](const auto&) { return true; };
  ApplyItem(parse, "IdGrenade", d.IdGrenade, catalogue.grenadesSo, user.GrenadeSO, any, "a grenade", problems);
  ApplyItem(parse, "IdMed", d.IdMed, catalogue.medSo, user.MedSo, any, "a med-kit", problems);

  ApplyFlags(parse, "Weapons", d.Weapons, catalogue.weaponsSo, surplus.Weapons);
  ApplyFlags(parse, "Cloths", d.Cloths, catalogue.clothsSo, surplus.Cloths);
  ApplyFlags(parse, "Grenades", d.Grenades, catalogue.grenadesSo, surplus.Grenades);
  ApplyFlags(parse, "Meds", d.Meds, catalogue.medSo, surplus.Meds);

  // Must follow the ApplyItem calls: any earlier, the amount would land on the item equipped
  // before the load. With an empty slot the stored amount has nowhere to go and is dropped.
  if (parse.Taken("CountGrenade") && user.GrenadeSO) user.GrenadeSO->Amount = d.CountGrenade;
  if (parse.Taken("CountHealth") && user.MedSo) user.MedSo->Amount = d.CountHealth;
  return problems;
}

}  // namespace inkfront
