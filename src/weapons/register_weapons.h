#pragma once
namespace inkfront {
// Registers the weapon component types (hit areas, bullets, rockets, explosives, blasts, fire,
// blood, tracers) and names the battle's physics layers, so templates may use both.
void RegisterWeaponComponents();
}  // namespace inkfront
