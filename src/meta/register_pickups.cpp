/*
 * Adds the crates, the dropped weapon, the foot dust and three managers to the shared component
 * registry under their class names.
 */
#include "meta/register_pickups.h"

#include "engine/object/registry.h"
#include "meta/gameplay_manager.h"
#include "meta/save_manager.h"
#include "meta/user_manager.h"
#include "weapons/box_bomb.h"
#include "weapons/box_standart.h"
#include "weapons/foot_dust.h"
#include "weapons/weapon_droped.h"

namespace inkfront {

void RegisterPickupComponents() {
  auto& r = ink::ComponentRegistry::Instance();
  r.Register<BoxStandart>("BoxStandart");
  r.Register<BoxBomb>("BoxBomb");
  r.Register<WeaponDroped>("WeaponDroped");
  r.Register<LegsSmoker>("LegsSmoker");
  r.Register<GameplayManager>("GameplayManager");
  r.Register<UserManager>("UserManager");
  // SaveManager's Describe lists `save`, the switch its Awake tests before loading the file.
  r.Register<SaveManager>("SaveManager");
}

}  // namespace inkfront
