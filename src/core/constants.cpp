#include "core/constants.h"

namespace inkfront {

const std::string& Constants::GetSlotNameByWeaponType(WeaponType type) {
  // The slot is the type's name in lower case plus "s"; shotguns and bullpups share the rifles slot.
  static const std::string pistols = "pistols";
  static const std::string submachines = "submachines";
  static const std::string launchers = "launchers";
  switch (type) {
    case WeaponType::Pistol: return pistols;
    case WeaponType::Submachine: return submachines;
    case WeaponType::Launcher: return launchers;
    case WeaponType::Rifle:
    case WeaponType::ShotGun:
    case WeaponType::Bullpup: return BONE_RIFLES;
  }
  return EMPTY;
}

}  // namespace inkfront
