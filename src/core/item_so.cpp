/*
 * Implements the two item orders: by Id text, and by Cost within one kind.
 */
#include "core/item_so.h"

#include <stdexcept>

#include "core/cloth_so.h"
#include "core/grenade_so.h"
#include "core/med_so.h"
#include "core/weapon_so.h"

namespace inkfront {

namespace {
char Fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
int Sign(int v) { return (v > 0) - (v < 0); }
}  // namespace

int CompareIds(std::string_view x, std::string_view y) {
  const std::size_t n = std::min(x.size(), y.size());
  for (std::size_t i = 0; i < n; ++i) {
    // Unsigned, so non-ASCII bytes sort after ASCII whether or not char is signed.
    const auto a = static_cast<unsigned char>(Fold(x[i]));
    const auto b = static_cast<unsigned char>(Fold(y[i]));
    if (a != b) return a < b ? -1 : 1;
  }
  // A prefix comes first: "ak" before "ak2".
  if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
  // Reached only when the folded ids match; "AK" precedes "ak".
  return Sign(x.compare(y));
}

namespace detail {
template <class T>
int CompareCost(const T& self, const ItemSO* other) {
  const T* same = dynamic_cast<const T*>(other);
  if (!same) throw std::invalid_argument("error " + (other ? other->ToString() : std::string("null")) + " not found");
  // Compares rather than subtracts, which could overflow.
  return (self.Cost > same->Cost) - (self.Cost < same->Cost);
}
// The template body lives here, so each kind needs its instantiation to link.
template int CompareCost<WeaponSO>(const WeaponSO&, const ItemSO*);
template int CompareCost<ClothSO>(const ClothSO&, const ItemSO*);
template int CompareCost<GrenadeSO>(const GrenadeSO&, const ItemSO*);
template int CompareCost<MedSO>(const MedSO&, const ItemSO*);
}  // namespace detail

}  // namespace inkfront
