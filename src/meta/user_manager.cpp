/*
 * Creates the battle's player and publishes the level's arming switches. Awake registers the
 * manager and sets the battle-wide ammo switch, Start spawns and configures the player, and
 * UpdateWave later swaps the weapon in the gun that the spawn stored. A failed spawn is logged and
 * leaves player and gun unset.
 */
#include "meta/user_manager.h"

#include <exception>

#include "creatures/player.h"
#include "engine/base/log.h"
#include "engine/object/game_object.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"
#include "weapons/gun.h"
#include "weapons/infinite_ammo.h"

namespace inkfront {

UserManager* UserManager::Instance = nullptr;

void UserManager::Awake() {
  Instance = this;
  // Guns read the battle-wide switch, so the weapons do not depend on this manager.
  InfiniteAmmo::SetBattle(InfiniteAmmo);
}

void UserManager::OnDestroy() {
  // A manager that has already been replaced must not clear its successor's Instance or ammo
  // switch.
  if (Instance != this) return;
  Instance = nullptr;
  InfiniteAmmo::SetBattle(false);
}

void UserManager::Start() { SpawnPlayer(); }

void UserManager::SpawnPlayer() {
  const std::string& path = settings.CreaturePrefab.path;
  const std::string where = "player manager on '" + Owner().Name() + "'";
  if (path.empty()) {
    ink::Log::Error(where + ": settings name no creature template (CreaturePrefab)");
    return;
  }
  ink::GameObject* made = nullptr;
  try {
    made = ink::SceneLoader::Instantiate(Owner().GetWorld(), path, nullptr, settings.Settings.spawnPosition);
  } catch (const std::exception& e) {
    ink::Log::Error(where + ": " + e.what());
    return;
  }
  auto* created = made->GetComponent<Player>();
  if (!created) {
    ink::Log::Error(where + ": template '" + path + "' is not a player creature (no Player component)");
    ink::Destroy(made);
    return;
  }
  // Stored only once the Player component is found; an object without one is destroyed above. The
  // configuration and both weapon flags are filled in before Init runs, and the gun is read after
  // it.
  player = created;
  created->Configuration.Setup(settings);
  created->weaponOverriddenByLevel = IsWeaponPlayerOvverideLevel;
  created->useProfileSecondWeapon = UseUserSecondWeapon;
  created->Init();
  gun = created->Gun;
  if (isHostageKill && gun) gun->AddTagKill(TAG_HOSTAGE);
}

void UserManager::UpdateWave(std::shared_ptr<WeaponSO> weapon) {
  if (!GiveUserWeaponFromNewWave || !weapon || !gun) return;
  // Both counts are read before the move below, which leaves weapon null. An Ammo of 30 with a
  // Magazine of 4 gives a total of 120.
  const std::int32_t ammo = weapon->Ammo;
  const std::int32_t total = weapon->Ammo * weapon->Magazine;
  gun->ChangeGun(std::move(weapon));
  if (const MagazinePtr& magazine = gun->GetMagazine()) {
    magazine->Update(ammo, total, ammo, total);  // raises the update event with (ammo, total)
    magazine->TopUpTotalAmmo(kNewWaveReserveTopUp);
  }
}

}  // namespace inkfront
