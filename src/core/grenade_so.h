#pragma once
// GrenadeSO: a grenade kind; Amount is how many of it the player holds.
#include <cstdint>
#include <string>

#include "core/item_so.h"
#include "engine/object/fields.h"

namespace inkfront {

class GrenadeSO final : public ItemSO {
 public:
  std::int32_t Damage = 0;  // blast damage
  float MaxRadius = 0;      // blast radius, world units
  std::int32_t Amount = 0;

  int CompareTo(const ItemSO* obj) const { return detail::CompareCost(*this, obj); }
  static int Compare(const GrenadeSO& x, const GrenadeSO& y) { return CompareIds(x.Id, y.Id); }
  std::string ToString() const override { return "GrenadeSO '" + Id + "'"; }

  static void Describe(ink::FieldList<GrenadeSO>& f) {
    f.Field("Id", &GrenadeSO::Id)
        .Field("Damage", &GrenadeSO::Damage)
        .Field("MaxRadius", &GrenadeSO::MaxRadius)
        .Field("Cost", &GrenadeSO::Cost)
        .Field("SpriteMain", &GrenadeSO::SpriteMain)
        .Field("IsBuyed", &GrenadeSO::IsBuyed)
        .Field("Amount", &GrenadeSO::Amount);
  }
};

}  // namespace inkfront
