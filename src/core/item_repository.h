#pragma once
// ItemRepository: the catalogue of everything the player can own, five lists in a fixed order.
// The order is part of the save format (owned flags are stored by position) and chest rewards name
// weapons by position, so lists are only ever appended to.
//
// The program keeps one for the whole run, loaded from the catalogue asset (item_catalogue.h)
// before any scene; scenes resolve item ids against Instance(). The repository owns its
// definitions through shared pointers; profiles, wave settings and creatures hold the same objects.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/cloth_so.h"
#include "core/grenade_so.h"
#include "core/med_so.h"
#include "core/skin_so.h"
#include "core/weapon_so.h"

namespace inkfront {

class ItemRepository {
 public:
  // Publishes itself as Instance (the last one created wins).
  ItemRepository();
  // Instance falls back to the newest repository still alive.
  ~ItemRepository();
  ItemRepository(const ItemRepository&) = delete;
  ItemRepository& operator=(const ItemRepository&) = delete;

  // Null when none exists.
  static ItemRepository* Instance();

  std::vector<std::shared_ptr<WeaponSO>> weaponsSo;
  std::vector<std::shared_ptr<ClothSO>> clothsSo;
  std::vector<std::shared_ptr<GrenadeSO>> grenadesSo;
  std::vector<std::shared_ptr<MedSO>> medSo;
  std::vector<std::shared_ptr<SkinSO>> skinSo;

  template <class T>
  const std::vector<std::shared_ptr<T>>& List() const {
    if constexpr (std::is_same_v<T, WeaponSO>) return weaponsSo;
    else if constexpr (std::is_same_v<T, ClothSO>) return clothsSo;
    else if constexpr (std::is_same_v<T, GrenadeSO>) return grenadesSo;
    else return medSo;
  }
  // The ids of everything the player can own (weapons, clothes, grenades, med items), in list order.
  std::vector<std::string> ItemIds() const;
  // The definition with this Id, null when there is none.
  template <class T>
  std::shared_ptr<T> Find(std::string_view id) const {
    for (const auto& item : List<T>())
      if (item->Id == id) return item;
    return nullptr;
  }
};

}  // namespace inkfront
