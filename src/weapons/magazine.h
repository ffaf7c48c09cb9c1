#pragma once
// Magazine: the ammunition of one held weapon, shared by reference between a gun and, after a
// drop, the weapon lying on the floor, so the cartridges left travel with the weapon.
#include <cstdint>
#include <memory>

#include "engine/object/event.h"

namespace inkfront {

class Magazine {
 public:
  // Both capacities; magazine and reserve start full.
  Magazine(std::int32_t startAmmo, std::int32_t startAmmoTotal);

  // Raised after every change with (cartridges in the magazine, cartridges in the reserve).
  ink::Event<std::int32_t, std::int32_t> EventUpdate;

  std::int32_t startAmmo = 0;       // one magazine's capacity
  std::int32_t startAmmoTotal = 0;  // the reserve's capacity
  std::int32_t CurrentAmmo = 0;
  std::int32_t CurrentAmmoTotal = 0;

  bool IsEmpty() const { return CurrentAmmoTotal <= 0 && CurrentAmmo <= 0; }
  bool IsFull() const { return CurrentAmmo == startAmmo; }

  void Update(std::int32_t currentAmmo, std::int32_t currentAmmoTotal, std::int32_t newStartAmmo,
              std::int32_t newStartAmmoTotal);
  // Takes one cartridge if the magazine holds one.
  bool TryTakeFromMagazine();
  // Refills the magazine from what the reserve holds.
  void ChangeMagazine();
  // Adds to the reserve, capped at its capacity.
  void TopUpTotalAmmo(std::int32_t newAmmo);
  void SendRequestCallBack();
};

using MagazinePtr = std::shared_ptr<Magazine>;

}  // namespace inkfront
