#pragma once
// UserManager: the battle scene's player manager. When it first runs it makes the player from its
// wave entry, fills the player's configuration from the entry and equips it from the profile, and
// it carries the level's switches for how the player is armed and how it dies.
#include "core/wave.h"
#include "engine/object/registry.h"

namespace inkfront {

class Gun;
class Player;
class WeaponSO;

class UserManager : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<UserManager>& t) {
    t.Field("settings", &UserManager::settings)
        .Field("ImmortalAsLongAsAlliesAreAlive", &UserManager::ImmortalAsLongAsAlliesAreAlive)
        .Field("InfiniteAmmo", &UserManager::InfiniteAmmo)
        .Field("IsWeaponPlayerOvverideLevel", &UserManager::IsWeaponPlayerOvverideLevel)
        .Field("GiveUserWeaponFromNewWave", &UserManager::GiveUserWeaponFromNewWave)
        .Field("UseUserSecondWeapon", &UserManager::UseUserSecondWeapon)
        .Field("isHostageKill", &UserManager::isHostageKill);
  }

  static inline const std::string TAG_HOSTAGE = "hostage";
  static constexpr std::int32_t kNewWaveReserveTopUp = 300;

  // The manager of the current battle, null outside one.
  static UserManager* Instance;

  GeneralInfoWave settings;  // the player's template, spawn position and settings
  bool ImmortalAsLongAsAlliesAreAlive = false;  // a dying player respawns instead
  bool InfiniteAmmo = false;                    // empty magazines keep firing
  bool IsWeaponPlayerOvverideLevel = false;     // main weapon drawn from the settings' weapons
  bool GiveUserWeaponFromNewWave = false;       // each new wave hands its first weapon over
  bool UseUserSecondWeapon = true;              // the profile's pistol as second gun
  bool isHostageKill = false;                   // the player's bullets may hurt hostages

  ink::Ref<Player> player;
  ink::Ref<inkfront::Gun> gun;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // A new wave's first weapon, full, with a topped-up reserve; only with GiveUserWeaponFromNewWave.
  void UpdateWave(std::shared_ptr<WeaponSO> weapon);

 private:
  void SpawnPlayer();
};

}  // namespace inkfront
