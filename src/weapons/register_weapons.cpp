/*
 * Ties weapon component types to their registered names on the first call only; a function-local
 * flag turns later calls into no-ops.
 */
#include "weapons/register_weapons.h"

#include "engine/object/registry.h"
#include "weapons/battle_layers.h"
#include "weapons/blast_wave.h"
#include "weapons/blood.h"
#include "weapons/bullet.h"
#include "weapons/explosive.h"
#include "weapons/fire_damager.h"
#include "weapons/rocket.h"
#include "weapons/shake_setting_controller.h"
#include "weapons/target.h"
#include "weapons/tracer_line.h"

namespace inkfront {

void RegisterWeaponComponents() {
  static bool done = false;
  if (done) return;
  // Set before the work, so a call made from within the registrations would return at once.
  done = true;
  DefineBattleLayers();
  auto& r = ink::ComponentRegistry::Instance();
  // Each string is a lookup name separate from the C++ type name, so renaming a class should leave
  // it alone.
  r.Register<Target>("Target");
  r.Register<Bullet>("Bullet");
  r.Register<Rocket>("Rocket");
  r.Register<Explosive>("Explosive");
  r.Register<BlastWave>("BlastWave");
  r.Register<FireDamager>("FireDamager");
  r.Register<Blood>("Blood");
  r.Register<TracerLine>("TracerLine");
  r.Register<ShakeSettingController>("ShakeSettingController");
}

}  // namespace inkfront
