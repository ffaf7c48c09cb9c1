#pragma once
// WeaponDroped: a weapon lying on the floor, carrying its definition and the very magazine it had,
// so the cartridges left travel with it to whoever picks it up. It shows the weapon's picture.
#include <memory>

#include "core/weapon_so.h"
#include "engine/object/registry.h"
#include "weapons/magazine.h"

namespace inkfront {

class WeaponDroped : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<WeaponDroped>&) {}

  std::shared_ptr<WeaponSO> WeaponSo;
  MagazinePtr Magazine;

  void Init(std::shared_ptr<WeaponSO> weapon, MagazinePtr magazine);
};

}  // namespace inkfront
