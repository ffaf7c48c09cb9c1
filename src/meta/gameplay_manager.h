#pragma once
// GameplayManager: the profile manager of the menu scene, and the one way every menu and the battle
// change the profile. It holds the current profile record for the whole run, the chosen difficulty
// and level, the balances and equipment operations, and the dressing operations that every
// skeleton wearing items goes through (skins by weapon family, attachments by item name, the body
// colour).
//
// Views (balance texts, weapon and item pictures) are not held here: they subscribe to the events
// below, which the operations raise after every change and Start raises once for a fresh menu.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/enums.h"
#include "core/user_so.h"
#include "engine/base/math.h"
#include "engine/object/registry.h"

namespace ink {
class SkeletonAnimation;
}

namespace inkfront {

class CompanyChanger;
class MenuManager;
class SceneLoader;

class GameplayManager : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<GameplayManager>& t);  // gameplay_manager.cpp: full field types

  // The preference that records the first menu start; until it exists the menu sends a new player
  // to the training level.
  static constexpr std::string_view PREF_TRAIN_MAP = "flTrainMap";

  std::string startUserConfig = PATH_START_PROFILE;  // the start profile asset

  // Campaign: the Destroyer and Mission entries in list order, the training entry, the map panel.
  std::vector<ink::Ref<CompanyChanger>> companyChangersD;
  std::vector<ink::Ref<CompanyChanger>> companyChangersM;
  ink::Ref<CompanyChanger> companyChanger;
  ink::Ref<ink::GameObject> company;
  ink::Ref<SceneLoader> sceneLoader;
  ink::Ref<MenuManager> menuManager;

  // The manager of the current menu scene, null outside the menu.
  static GameplayManager* Instance;
  // Name of the scene of the chosen campaign level.
  static std::string SceneName;

  // The profile in play. Never null: a fresh record until the profile manager installs one.
  static UserSO& User();
  static std::shared_ptr<UserSO> UserPtr();
  static void SetUser(std::shared_ptr<UserSO> user);

  static DifficultyType CurrentDifficultyType();
  static void SetCurrentDifficultyType(DifficultyType difficulty);

  // What views show; each raised with the new state after a change.
  static ink::Event<std::int32_t> EventMoneyChanged;
  static ink::Event<std::int32_t> EventExperienceChanged;
  static ink::Event<const GrenadeSO*> EventGrenadeChanged;  // the equipped kind, null when none
  static ink::Event<const MedSO*> EventMedChanged;
  static ink::Event<const WeaponSO*> EventWeaponChanged;        // the main weapon
  static ink::Event<const WeaponSO*> EventWeaponPistolChanged;  // the second weapon
  static ink::Event<const ClothSO*> EventClothChanged;

  // Balances. Spending more than the balance is refused (false, nothing changes); a balance equal
  // to the amount may be spent.
  static bool TryTakeMoney(std::int32_t takeMoney);
  static bool TryTakeExperience(std::int32_t takeExp);
  static void AddMoney(std::int32_t plusMoney);
  static void AddExperience(std::int32_t plusExp);
  // Add to the equipped grenade or med-kit kind; nothing when none is equipped.
  static void AddGrenade(std::int32_t amount);
  static void AddMed(std::int32_t amount);

  // Equipment. A new kind is equipped and then gets the amount; the previous kind keeps its own.
  static void ChangeGrenade(std::shared_ptr<GrenadeSO> grenade, std::int32_t amount);
  static void ChangeMed(std::shared_ptr<MedSO> med, std::int32_t amount);
  // A pistol becomes the second weapon, anything else the main weapon.
  static void ChangeWeapon(std::shared_ptr<WeaponSO> weapon);

  // View refreshes: raise the events with the profile's current state.
  static void UpdateTextMoney();
  static void UpdateTextExp();
  static void UpdateViewGrenade();
  static void UpdateViewMed();
  static void UpdateWeaponView(const WeaponSO* weapon);
  static void UpdateWeaponViewPistol(const WeaponSO* weapon);
  static void UpdateViewCloth(const ClothSO* cloth);

  // Dressing, on any skeleton.
  // "Weapons/Pistols" and the like; the empty name for an unknown type.
  static std::string_view SkinNameFor(WeaponType type);
  static void SetSkinStickman(WeaponType type, ink::SkeletonAnimation* skeleton);
  // Puts the skeleton's attachment `itemName` in the slot; an unknown name empties it.
  static void AttachSkin(std::string_view slotName, std::string_view itemName, ink::SkeletonAnimation* skeleton);
  // Colours every body material of the renderer; nothing without a renderer.
  static void ChangeStickmanColor(ink::Color color, ink::SkeletonAnimation* meshRenderer);
  // Puts the cloth in the slot named after its type, then colours the body.
  static void ChangeCloth(const ClothSO* clothSo, ink::SkeletonAnimation* meshRenderer, ink::Color color);
  // ChangeCloth for each cloth of the set, helmet first.
  static void ChangeSkin(const SkinSO* skinSo, ink::SkeletonAnimation* meshRenderer, ink::Color color);

  // At creation: the start profile becomes current (the same record at every menu load) and the
  // item catalogue is published.
  void Awake() override;
  // A fresh menu: difficulty back to Easy, time running, every view refreshed, the soldier dressed;
  // after a battle the campaign map opens, and a new player is sent to the training level.
  void Start() override;

  // Opens the first LevelDOpenedCount Destroyer entries and the first LevelMOpenedCount Mission
  // entries (a count larger than its list opens the whole list).
  void UpdateLevels();
  void OnDestroy() override;

  // Raises every view event once.
  static void RefreshViews();
};

}  // namespace inkfront
