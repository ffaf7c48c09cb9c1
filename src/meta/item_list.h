#pragma once
// ItemList<T>: an authored list of catalogue items ("weaponsToArsenal": ["pistol_p9", ...]) that
// keeps going past a bad entry: an Id the catalogue does not hold is left out of the list with an
// error naming the file and the entry, and every good entry stays, so one typo in a shop list
// never empties the shop or stops the menu from loading.
#include <memory>
#include <vector>

#include "core/item_fields.h"

namespace inkfront {

template <CatalogueItem T>
struct ItemList {
  std::vector<std::shared_ptr<T>> items;
};

// "<file>: entry [i] 'id': <why>; left out of the list"
void ReportLeftOutItem(const std::string& file, std::size_t index, const std::string& entry, const std::string& why);

}  // namespace inkfront

namespace ink {

template <inkfront::CatalogueItem T>
struct FieldCodec<inkfront::ItemList<T>> {
  static void Read(const Json& v, inkfront::ItemList<T>& out, LoadContext& ctx) {
    out.items.clear();
    if (v.is_null()) return;
    if (!v.is_array()) throw FieldError("expected a list of item Ids, got " + v.dump().substr(0, 60));
    for (std::size_t i = 0; i < v.size(); ++i) {
      std::shared_ptr<T> item;
      try {
        FieldCodec<std::shared_ptr<T>>::Read(v[i], item, ctx);
      } catch (const FieldError& e) {
        inkfront::ReportLeftOutItem(ctx.file, i, v[i].dump(), e.what());
        continue;
      }
      if (item) out.items.push_back(std::move(item));
    }
  }
  static Json Write(const inkfront::ItemList<T>& list) { return FieldCodec<std::vector<std::shared_ptr<T>>>::Write(list.items); }
};

}  // namespace ink
