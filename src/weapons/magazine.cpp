/*
 * Moves cartridges between a reserve and a magazine, and raises EventUpdate with both counts at
 * the end of each operation, except when TryTakeFromMagazine finds nothing to take.
 */
#include "weapons/magazine.h"

#include <algorithm>

namespace inkfront {

Magazine::Magazine(std::int32_t start, std::int32_t startTotal)
    : startAmmo(start), startAmmoTotal(startTotal), CurrentAmmo(start), CurrentAmmoTotal(startTotal) {}

void Magazine::Update(std::int32_t currentAmmo, std::int32_t currentAmmoTotal, std::int32_t newStartAmmo,
                      std::int32_t newStartAmmoTotal) {
  CurrentAmmo = currentAmmo;
  CurrentAmmoTotal = currentAmmoTotal;
  startAmmo = newStartAmmo;
  startAmmoTotal = newStartAmmoTotal;
  EventUpdate(CurrentAmmo, CurrentAmmoTotal);
}

bool Magazine::TryTakeFromMagazine() {
  if (CurrentAmmo <= 0) return false;
  --CurrentAmmo;
  EventUpdate(CurrentAmmo, CurrentAmmoTotal);
  return true;
}

void Magazine::ChangeMagazine() {
  std::int32_t need = startAmmo - CurrentAmmo;
  // With capacity 30, 12 loaded and 10 in reserve, need is 18 but only 10 move, leaving 22 and 0;
  // a negative reserve counts as zero here.
  std::int32_t take = CurrentAmmoTotal >= need ? need : std::max<std::int32_t>(CurrentAmmoTotal, 0);
  CurrentAmmo += take;
  CurrentAmmoTotal -= take;
  EventUpdate(CurrentAmmo, CurrentAmmoTotal);
}

void Magazine::TopUpTotalAmmo(std::int32_t newAmmo) {
  // Compares the free room, not the sum: at 90 of 100, adding 20 gives 100 and adding 5 gives 95.
  if (startAmmoTotal - CurrentAmmoTotal < newAmmo)
    CurrentAmmoTotal = startAmmoTotal;
  else
    CurrentAmmoTotal += newAmmo;
  EventUpdate(CurrentAmmo, CurrentAmmoTotal);
}

void Magazine::SendRequestCallBack() { EventUpdate(CurrentAmmo, CurrentAmmoTotal); }

}  // namespace inkfront
