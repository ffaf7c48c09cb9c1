#pragma once
// Field codecs for references to catalogue items, so scenes and the profile name items by Id:
//   "helmet": "helmet_steel", "weapons": ["pistol_p9", "smg_box"], "SkinSO": {"Clots": [...]}
// An Id resolves to the shared definition in ItemRepository::Instance() while the file is read; an
// unknown Id, or no catalogue at all, is an error naming the Id. null (or "") is no item.
#include <memory>
#include <string>
#include <vector>

#include "core/item_repository.h"
#include "engine/object/fields.h"

namespace inkfront {

template <class T>
concept CatalogueItem = std::is_same_v<T, WeaponSO> || std::is_same_v<T, ClothSO> ||
                        std::is_same_v<T, GrenadeSO> || std::is_same_v<T, MedSO>;

// Candidate weapons shared between wave settings and every creature made from them.
using WeaponArray = std::shared_ptr<const std::vector<std::shared_ptr<WeaponSO>>>;

}  // namespace inkfront

namespace ink {

template <inkfront::CatalogueItem T>
struct FieldCodec<std::shared_ptr<T>> {
  static void Read(const Json& v, std::shared_ptr<T>& out, LoadContext&) {
    out.reset();
    if (v.is_null() || (v.is_string() && v.get<std::string>().empty())) return;
    if (!v.is_string()) throw FieldError("expected an item Id, got " + v.dump());
    const std::string id = v.get<std::string>();
    const inkfront::ItemRepository* repository = inkfront::ItemRepository::Instance();
    if (!repository) throw FieldError("no item catalogue is loaded to find '" + id + "'");
    out = repository->Find<T>(id);
    if (!out) throw FieldError("no item '" + id + "' in the catalogue");
  }
  static Json Write(const std::shared_ptr<T>& item) { return item ? Json(item->Id) : Json(); }
};

template <>
struct FieldCodec<inkfront::WeaponArray> {
  static void Read(const Json& v, inkfront::WeaponArray& out, LoadContext& ctx) {
    out.reset();
    if (v.is_null()) return;
    std::vector<std::shared_ptr<inkfront::WeaponSO>> weapons;
    FieldCodec<decltype(weapons)>::Read(v, weapons, ctx);
    out = std::make_shared<const decltype(weapons)>(std::move(weapons));
  }
  static Json Write(const inkfront::WeaponArray& weapons) {
    return weapons ? FieldCodec<std::vector<std::shared_ptr<inkfront::WeaponSO>>>::Write(*weapons) : Json();
  }
};

// A worn pair: {"Clots": [helmet Id, backpack Id]}; each may be null.
template <>
struct FieldCodec<std::shared_ptr<inkfront::SkinSO>> {
  static void Read(const Json& v, std::shared_ptr<inkfront::SkinSO>& out, LoadContext& ctx);
  static Json Write(const std::shared_ptr<inkfront::SkinSO>& skin);
};

}  // namespace ink
