#pragma once
// ClothSO: a helmet or a backpack. Masks are worn in the helmet slot, so they are helmets whose Id
// starts with "mask_" (the shop and the dressing code tell them apart by that).
#include <cstdint>
#include <string>

#include "core/enums.h"
#include "core/item_so.h"
#include "engine/object/fields.h"

namespace inkfront {

class ClothSO final : public ItemSO {
 public:
  static constexpr std::string_view kMaskPrefix = "mask_";

  inkfront::ClothType Type = inkfront::ClothType::helmets;  // also the skeleton slot
  std::int32_t PercentArmor = 0;  // armour the piece adds to the player

  bool IsMask() const { return Type == inkfront::ClothType::helmets && Id.starts_with(kMaskPrefix); }

  int CompareTo(const ItemSO* obj) const { return detail::CompareCost(*this, obj); }
  static int Compare(const ClothSO& x, const ClothSO& y) { return CompareIds(x.Id, y.Id); }
  std::string ToString() const override { return "ClothSO '" + Id + "'"; }

  static void Describe(ink::FieldList<ClothSO>& f) {
    f.Field("Id", &ClothSO::Id)
        .Field("Type", &ClothSO::Type)
        .Field("PercentArmor", &ClothSO::PercentArmor)
        .Field("Cost", &ClothSO::Cost)
        .Field("SpriteMain", &ClothSO::SpriteMain)
        .Field("IsBuyed", &ClothSO::IsBuyed);
  }
};

}  // namespace inkfront
