/*
 * Enters the player, weapon, level and other battle component types in the shared registry, each
 * under a string equal to its class name. InputManager is not among them:
 * RegisterControlComponents adds it, so a program that needs both has to call both.
 */
#include "creatures/register_creatures.h"

#include "battle/air/air_drop.h"
#include "battle/arrow_manager.h"
#include "battle/camera_observer.h"
#include "battle/custom_border.h"
#include "battle/gameplay_movement.h"
#include "battle/level.h"
#include "battle/level_declaration.h"
#include "creatures/death_animation_player.h"
#include "creatures/player.h"
#include "creatures/state_controller.h"
#include "engine/object/registry.h"
#include "weapons/gun.h"
#include "weapons/weapon_droped.h"

namespace inkfront {

// The names are separate literals, so renaming a class leaves its registered name as it was.
void RegisterBattleComponents() {
  auto& r = ink::ComponentRegistry::Instance();
  r.Register<Player>("Player");
  r.Register<StateController>("StateController");
  r.Register<DeathAnimationPlayer>("DeathAnimationPlayer");
  r.Register<Gun>("Gun");
  r.Register<GunTwoReplacer>("GunTwoReplacer");
  r.Register<WeaponDroped>("WeaponDroped");
  r.Register<Level>("Level");
  r.Register<GameplayMovement>("GameplayMovement");
  r.Register<CustomBorder>("CustomBorder");
  r.Register<CameraObserver>("CameraObserver");
  r.Register<ArrowManager>("ArrowManager");
  r.Register<AirDrop>("AirDrop");
  r.Register<LevelDeclaration>("LevelDeclaration");
}

}  // namespace inkfront
