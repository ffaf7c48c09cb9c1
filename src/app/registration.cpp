/*
 * Calls the registration function of each engine and game module, the engine's first. RunProgram
 * does this before it validates assets, draws the animation sheet or starts a game, as those work
 * with the registered types. A module with new components needs its own call in this list.
 */
#include "app/registration.h"

#include "app/sandbox/register_sandbox.h"
#include "creatures/register_creatures.h"
#include "battle/register_battle_flow.h"
#include "battle/register_level.h"
#include "battle/register_spawn.h"
#include "creatures/register_controls.h"
#include "localization/register_localization.h"
#include "meta/register_menu.h"
#include "meta/register_pickups.h"
#include "meta/register_progression.h"
#include "meta/register_settings.h"
#include "missions/register_missions.h"
#include "weapons/register_weapons.h"
#include "engine/audio/register_audio.h"
#include "engine/physics/register_physics.h"
#include "engine/render/register_render.h"
#include "engine/skeleton/register_skeleton.h"
#include "engine/ui/register_ui.h"

namespace inkfront {

void RegisterAllComponents() {
  static bool done = false;
  if (done) return;
  // Set before the calls, so a nested call would return at once. It is a plain bool, so callers
  // must not race on it.
  done = true;
  ink::RegisterRenderComponents();
  ink::RegisterPhysicsComponents();
  ink::RegisterUiComponents();
  ink::RegisterSkeletonComponents();
  ink::RegisterAudioComponents();
  RegisterSandboxComponents();
  RegisterBattleComponents();
  RegisterLocalizationComponents();
  RegisterWeaponComponents();
  RegisterPickupComponents();
  RegisterSettingsComponents();
  RegisterSpawnComponents();
  RegisterLevelComponents();
  RegisterBattleFlowComponents();
  RegisterControlComponents();
  RegisterProgressionComponents();
  RegisterMenuComponents();
  RegisterMissionComponents();
}

}  // namespace inkfront
