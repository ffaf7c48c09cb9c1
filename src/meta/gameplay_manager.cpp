/*
 * Holds the current player profile and announces changes to it. The static methods edit the
 * profile in Slot() and then fire the matching event, so views follow without being known here;
 * they work with no manager in the scene. The component part belongs to the menu: Awake loads the
 * game data and installs the profile, then Start sends the whole state out, opens the campaign
 * entries and may lead a new player straight into a level. The dressing methods keep no state and
 * only act on the skeleton passed in.
 */
#include "meta/gameplay_manager.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "core/constants.h"
#include "core/difficulty.h"
#include "core/item_repository.h"
#include "engine/base/log.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/time/clock.h"
#include "battle/level.h"
#include "engine/object/game_object.h"
#include "engine/storage/preferences.h"
#include "meta/company_changer.h"
#include "meta/game_data.h"
#include "meta/menu_manager.h"
#include "meta/scene_loader.h"
#include "meta/start_profile.h"

namespace inkfront {
namespace {
// Starts with an empty profile instead of null, so User() can be dereferenced before any SetUser.
std::shared_ptr<UserSO>& Slot() {
  static std::shared_ptr<UserSO> user = std::make_shared<UserSO>();
  return user;
}

// Balances have no ceiling, but a sum past the 32-bit range stops there instead of wrapping round
// to a negative balance.
void Add(std::int32_t& balance, std::int64_t amount) {
  // Summed in 64 bits: 2147483000 plus 4000 is 2147487000, which is stored as 2147483647.
  const std::int64_t sum = balance + amount;
  balance = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                               std::numeric_limits<std::int32_t>::max()));
}

bool TryTake(std::int32_t& balance, std::int32_t amount) {
  // All or nothing: 500 from a balance of 499 is refused and changes nothing, 500 from 500 leaves
  // 0.
  if (balance < amount) return false;
  // Widened before the sign is turned, since the smallest 32-bit value has no positive counterpart
  // in 32 bits.
  Add(balance, -static_cast<std::int64_t>(amount));
  return true;
}
}  // namespace

GameplayManager* GameplayManager::Instance = nullptr;
std::string GameplayManager::SceneName;
ink::Event<std::int32_t> GameplayManager::EventMoneyChanged;
ink::Event<std::int32_t> GameplayManager::EventExperienceChanged;
ink::Event<const GrenadeSO*> GameplayManager::EventGrenadeChanged;
ink::Event<const MedSO*> GameplayManager::EventMedChanged;
ink::Event<const WeaponSO*> GameplayManager::EventWeaponChanged;
ink::Event<const WeaponSO*> GameplayManager::EventWeaponPistolChanged;
ink::Event<const ClothSO*> GameplayManager::EventClothChanged;

void GameplayManager::Describe(ink::TypeBuilder<GameplayManager>& t) {
  t.Field("startUserConfig", &GameplayManager::startUserConfig)
      .Field("companyChangersD", &GameplayManager::companyChangersD)
      .Field("companyChangersM", &GameplayManager::companyChangersM)
      .Field("companyChanger", &GameplayManager::companyChanger)
      .Field("company", &GameplayManager::company)
      .Field("sceneLoader", &GameplayManager::sceneLoader)
      .Field("menuManager", &GameplayManager::menuManager);
}

UserSO& GameplayManager::User() { return *Slot(); }
std::shared_ptr<UserSO> GameplayManager::UserPtr() { return Slot(); }
// Null becomes a fresh empty profile, so the slot is never null. No event fires; RefreshViews
// brings the views up to date. A reference from User() must not be kept across this call, because
// the old profile goes with its last owner.
void GameplayManager::SetUser(std::shared_ptr<UserSO> user) { Slot() = user ? std::move(user) : std::make_shared<UserSO>(); }

DifficultyType GameplayManager::CurrentDifficultyType() { return CurrentDifficulty::Get(); }
void GameplayManager::SetCurrentDifficultyType(DifficultyType difficulty) { CurrentDifficulty::Set(difficulty); }

// --- balances ------------------------------------------------------------------------------------

bool GameplayManager::TryTakeMoney(std::int32_t takeMoney) {
  // A refused payment returns before the event, so listeners hear only of payments made.
  if (!TryTake(User().Money, takeMoney)) return false;
  UpdateTextMoney();
  return true;
}

bool GameplayManager::TryTakeExperience(std::int32_t takeExp) {
  if (!TryTake(User().Experience, takeExp)) return false;
  UpdateTextExp();
  return true;
}

void GameplayManager::AddMoney(std::int32_t plusMoney) {
  Add(User().Money, plusMoney);
  UpdateTextMoney();
}

void GameplayManager::AddExperience(std::int32_t plusExp) {
  Add(User().Experience, plusExp);
  UpdateTextExp();
}

void GameplayManager::AddGrenade(std::int32_t amount) {
  // The count lives on the equipped grenade itself; with none equipped the amount is dropped and
  // no event fires.
  if (!User().GrenadeSO) return;
  Add(User().GrenadeSO->Amount, amount);
  UpdateViewGrenade();
}

void GameplayManager::AddMed(std::int32_t amount) {
  if (!User().MedSo) return;
  Add(User().MedSo->Amount, amount);
  UpdateViewMed();
}

// --- equipment -----------------------------------------------------------------------------------

void GameplayManager::ChangeGrenade(std::shared_ptr<GrenadeSO> grenade, std::int32_t amount) {
  if (!grenade) return;
  // Equipped before the amount is added, so it goes to the new grenade's own count. Passing the
  // one already equipped just tops it up, and an amount of 0 still fires the event.
  if (User().GrenadeSO != grenade) User().GrenadeSO = std::move(grenade);
  AddGrenade(amount);
}

void GameplayManager::ChangeMed(std::shared_ptr<MedSO> med, std::int32_t amount) {
  if (!med) return;
  if (User().MedSo != med) User().MedSo = std::move(med);
  AddMed(amount);
}

void GameplayManager::ChangeWeapon(std::shared_ptr<WeaponSO> weapon) {
  if (!weapon) return;
  // The profile has two weapon slots: pistols go to the second, every other type to the first,
  // each with its own event.
  if (weapon->WeaponType == WeaponType::Pistol) {
    User().SecondWeaponSO = std::move(weapon);
    // The parameter is empty after the move, so the pointer is read back from the profile.
    UpdateWeaponViewPistol(User().SecondWeaponSO.get());
  } else {
    User().FirstWeaponSO = std::move(weapon);
    UpdateWeaponView(User().FirstWeaponSO.get());
  }
}

// --- views ---------------------------------------------------------------------------------------

void GameplayManager::UpdateTextMoney() { EventMoneyChanged(User().Money); }
void GameplayManager::UpdateTextExp() { EventExperienceChanged(User().Experience); }
// An empty slot is sent as null here, as it is for meds and for weapons in RefreshViews, so
// listeners must accept null.
void GameplayManager::UpdateViewGrenade() { EventGrenadeChanged(User().GrenadeSO.get()); }
void GameplayManager::UpdateViewMed() { EventMedChanged(User().MedSo.get()); }
void GameplayManager::UpdateWeaponView(const WeaponSO* weapon) { EventWeaponChanged(weapon); }
void GameplayManager::UpdateWeaponViewPistol(const WeaponSO* weapon) { EventWeaponPistolChanged(weapon); }
void GameplayManager::UpdateViewCloth(const ClothSO* cloth) {
  // A cloth without a picture leaves the view as it is.
  if (cloth && !cloth->SpriteMain.empty()) EventClothChanged(cloth);
}

// Sends the whole profile out, for views that have heard no event since it was installed. Clothes
// go one by one, each as its own event.
void GameplayManager::RefreshViews() {
  UserSO& user = User();
  UpdateWeaponView(user.FirstWeaponSO.get());
  UpdateWeaponViewPistol(user.SecondWeaponSO.get());
  UpdateViewGrenade();
  UpdateViewMed();
  UpdateTextExp();
  UpdateTextMoney();
  if (user.SkinSO)
    for (const auto& cloth : user.SkinSO->Clots) UpdateViewCloth(cloth.get());
}

// --- dressing ------------------------------------------------------------------------------------

std::string_view GameplayManager::SkinNameFor(WeaponType type) {
  // Rifle, ShotGun and Bullpup share one skin. There is no default case, which lets a compiler
  // warn about a type left out; a value outside the enum ends at EMPTY.
  switch (type) {
    case WeaponType::Pistol: return Constants::SKIN_PISTOLS;
    case WeaponType::Submachine: return Constants::SKIN_SUBMACHINES;
    case WeaponType::Rifle:
    case WeaponType::ShotGun:
    case WeaponType::Bullpup: return Constants::SKIN_RIFLES;
    case WeaponType::Launcher: return Constants::SKIN_LAUNCHERS;
  }
  return Constants::EMPTY;
}

void GameplayManager::SetSkinStickman(WeaponType type, ink::SkeletonAnimation* skeleton) {
  if (!skeleton || !skeleton->HasSkeleton()) return;
  skeleton->SetSkin(SkinNameFor(type));
  // A skin shows only its own family's hand: the other hand slots are emptied with the change.
  const std::string& keep = Constants::GetSlotNameByWeaponType(type);
  // One type for each skin family of SkinNameFor, where ShotGun and Bullpup count with Rifle. Slot
  // names are compared, not types, so a family that shares the kept slot does not empty it.
  for (WeaponType other : {WeaponType::Pistol, WeaponType::Submachine, WeaponType::Rifle, WeaponType::Launcher}) {
    const std::string& slot = Constants::GetSlotNameByWeaponType(other);
    if (slot != keep) skeleton->SetAttachment(slot, "");
  }
}

void GameplayManager::AttachSkin(std::string_view slotName, std::string_view itemName, ink::SkeletonAnimation* skeleton) {
  if (skeleton && skeleton->HasSkeleton()) skeleton->SetAttachment(slotName, itemName);
}

void GameplayManager::ChangeStickmanColor(ink::Color color, ink::SkeletonAnimation* meshRenderer) {
  if (meshRenderer)
    meshRenderer->SetMaterialColor(Constants::NAME_MATERIAL_STICKMAN, Constants::MATERIAL_SHADER_NAME, color);
}

void GameplayManager::ChangeCloth(const ClothSO* clothSo, ink::SkeletonAnimation* meshRenderer, ink::Color color) {
  // The cloth type's enum name serves as the slot name and its Id as the attachment name, so
  // renaming either one breaks the match with the skeleton. Without a cloth the colour is still
  // applied.
  if (clothSo) AttachSkin(ink::EnumName(clothSo->Type), clothSo->Id, meshRenderer);
  ChangeStickmanColor(color, meshRenderer);
}

void GameplayManager::ChangeSkin(const SkinSO* skinSo, ink::SkeletonAnimation* meshRenderer, ink::Color color) {
  if (!skinSo) return;
  // The colour is applied along with each cloth, so a skin with an empty list leaves it unchanged.
  for (const auto& cloth : skinSo->Clots) ChangeCloth(cloth.get(), meshRenderer, color);
}

// --- the menu's manager --------------------------------------------------------------------------

void GameplayManager::Awake() {
  Instance = this;
  // The catalogue publishes itself as it loads; the start profile resolves its items against it.
  LoadGameData();
  // Replaces the profile set by LoadGameData with the one this scene names. If reading it throws,
  // SetUser is not reached and the profile already in place stays current.
  try {
    SetUser(StartProfile(startUserConfig));
  } catch (const std::exception& e) {
    ink::Log::Error(std::string("profile manager on '") + Owner().Name() + "': " + e.what());
  }
}

void GameplayManager::Start() {
  // The fallback may be null as well, so the dressing below checks again.
  if (!menuManager) menuManager = MenuManager::Instance;
  // Difficulty and time scale are static settings that outlive a scene, so the menu puts both
  // back.
  SetCurrentDifficultyType(DifficultyType::Easy);
  ink::Time::SetTimeScale(1);
  RefreshViews();
  UpdateLevels();
  if (menuManager) ChangeSkin(User().SkinSO.get(), menuManager->meshRenderer.Get(), User().Color);
  // Back from a battle: the player lands on the campaign map.
  if (!Level::LevelData.SceneName.empty() && company) company->SetActive(true);
  // Both must hold: the key was never written, and no more than 3 M levels are open. A profile
  // with 4 open stays in the menu even when the key is missing.
  const bool firstStart = !ink::Preferences::HasKey(PREF_TRAIN_MAP) && User().LevelMOpenedCount <= 3;
  // Written before the branch, so the jump into the level is considered once, even if the entry
  // then proves not playable.
  ink::Preferences::SetInt(PREF_TRAIN_MAP, 1);
  if (firstStart && companyChanger && companyChanger->Playable()) {
    companyChanger->ChangeSceneLoad();
    if (sceneLoader) sceneLoader->LoadScene();
  }
}

void GameplayManager::UpdateLevels() {
  const auto open = [](const std::vector<ink::Ref<CompanyChanger>>& list, std::int32_t count) {
    // A count of 5 for 3 entries opens 3, and a negative count opens none. Entries are only ever
    // opened here: a lower count on a later call closes nothing.
    const std::size_t n = count > 0 ? std::min<std::size_t>(static_cast<std::size_t>(count), list.size()) : 0;
    for (std::size_t i = 0; i < n; ++i)
      if (list[i]) list[i]->SetOpened(true);
  };
  open(companyChangersD, User().LevelDOpenedCount);
  open(companyChangersM, User().LevelMOpenedCount);
}

void GameplayManager::OnDestroy() {
  // A newer manager may have taken Instance in its Awake before this one is destroyed, and its
  // pointer has to stay.
  if (Instance == this) Instance = nullptr;
}

}  // namespace inkfront
