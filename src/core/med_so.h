#pragma once
// MedSO: a med-kit kind; Amount is how many of it the player holds. Regen is what the shop shows;
// the battle's heal button heals a fixed amount.
#include <cstdint>
#include <string>

#include "core/item_so.h"
#include "engine/object/fields.h"

namespace inkfront {

class MedSO final : public ItemSO {
 public:
  std::int32_t Regen = 0;
  std::int32_t Amount = 0;

  int CompareTo(const ItemSO* obj) const { return detail::CompareCost(*this, obj); }
  static int Compare(const MedSO& x, const MedSO& y) { return CompareIds(x.Id, y.Id); }
  std::string ToString() const override { return "MedSO '" + Id + "'"; }

  static void Describe(ink::FieldList<MedSO>& f) {
    f.Field("Id", &MedSO::Id)
        .Field("Regen", &MedSO::Regen)
        .Field("Cost", &MedSO::Cost)
        .Field("SpriteMain", &MedSO::SpriteMain)
        .Field("IsBuyed", &MedSO::IsBuyed)
        .Field("Amount", &MedSO::Amount);
  }
};

}  // namespace inkfront
