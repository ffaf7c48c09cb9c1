#pragma once
// ItemSO: what every item definition has (identity, price, picture, owned flag), and the two
// orders the shop and the tools use.
//
// Definitions are shared, mutable objects (std::shared_ptr): the shop, chests and battle change
// IsBuyed and Amount in place on the catalogue's object, and that is what the save file stores.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace inkfront {

class ItemSO {
 public:
  virtual ~ItemSO() = default;

  std::string Id;          // unique within its list: attachment name, save key
  std::int32_t Cost = 1;   // price in the shop
  std::string SpriteMain;  // vector sprite asset name ("Sprites/weapons/ak")
  bool IsBuyed = false;    // owned by the player

  // "WeaponSO 'ak'": the kind and the id, for messages.
  virtual std::string ToString() const = 0;

 protected:
  ItemSO() = default;
  ItemSO(const ItemSO&) = default;
  ItemSO& operator=(const ItemSO&) = default;
};

// Ids compared case-insensitively over ASCII, independent of the machine's locale, so the order is
// the same on every device; ids differing only in case fall back to byte order to stay a total
// order. Negative, 0 or positive.
int CompareIds(std::string_view x, std::string_view y);

namespace detail {
// The natural order of one kind: by Cost. `other` must be a T, else the error of CompareTo.
template <class T>
int CompareCost(const T& self, const ItemSO* other);
}  // namespace detail

// For std::sort over a list of one kind: cheapest first (the shop's order).
struct ByNaturalOrder {
  template <class T>
  bool operator()(const std::shared_ptr<T>& x, const std::shared_ptr<T>& y) const {
    return x->CompareTo(y.get()) < 0;
  }
};

}  // namespace inkfront
