#pragma once
// WeaponSO: one gun of the catalogue. Creatures that swap or pick up weapons work on copies, which
// are not part of the catalogue.
#include <cstdint>
#include <string>

#include "core/enums.h"
#include "core/item_so.h"
#include "engine/object/fields.h"

namespace inkfront {

class WeaponSO final : public ItemSO {
 public:
  WeaponSO() = default;
  // A new definition with every field of `weaponSo`; changing one never changes the other.
  WeaponSO(const WeaponSO& weaponSo) = default;
  WeaponSO& operator=(const WeaponSO&) = default;

  std::int32_t Ammo = 0;      // cartridges per magazine
  std::int32_t Magazine = 0;  // magazines carried: the reserve holds Ammo × Magazine
  float ShotsPerMinute = 0;
  std::int32_t Damage = 0;  // per bullet
  inkfront::ScatterType ScatterType = inkfront::ScatterType::Exactly;
  float TimeReload = 0;   // seconds, before the gun's reload factor
  std::string ClipFire;   // sound name of a shot
  std::string ClipReload; // sound name of a reload
  inkfront::WeaponType WeaponType = inkfront::WeaponType::Pistol;
  ink::TemplateRef effectShot;  // muzzle flash template

  // By Cost; throws std::invalid_argument "error {0} not found" unless `obj` is a WeaponSO.
  int CompareTo(const ItemSO* obj) const { return detail::CompareCost(*this, obj); }
  // By Id (see CompareIds).
  static int Compare(const WeaponSO& x, const WeaponSO& y) { return CompareIds(x.Id, y.Id); }
  std::string ToString() const override { return "WeaponSO '" + Id + "'"; }

  static void Describe(ink::FieldList<WeaponSO>& f) {
    f.Field("Id", &WeaponSO::Id)
        .Field("Ammo", &WeaponSO::Ammo)
        .Field("Magazine", &WeaponSO::Magazine)
        .Field("ShotsPerMinute", &WeaponSO::ShotsPerMinute)
        .Field("Damage", &WeaponSO::Damage)
        .Field("ScatterType", &WeaponSO::ScatterType)
        .Field("TimeReload", &WeaponSO::TimeReload)
        .Field("SpriteMain", &WeaponSO::SpriteMain)
        .Field("ClipFire", &WeaponSO::ClipFire)
        .Field("ClipReload", &WeaponSO::ClipReload)
        .Field("WeaponType", &WeaponSO::WeaponType)
        .Field("effectShot", &WeaponSO::effectShot)
        .Field("Cost", &WeaponSO::Cost)
        .Field("IsBuyed", &WeaponSO::IsBuyed);
  }
};

}  // namespace inkfront
