/*
 * Runs the duel screen as one timed search over shared static state. OnEnable resets the screen,
 * dresses the player's figure, collects the colour pool and starts Search, which alternates
 * GetEnemy and ReturnSearching and finally unlocks the start button. Each GetEnemy overwrites the
 * EnemyOnline statics through Enemy and draws the figure from those same values, so what is on
 * screen and what is stored agree. The start click sets the level and difficulty first and then
 * loads the scene.
 */
#include "meta/online/online_menu.h"

#include "battle/level.h"
#include "battle/level_text.h"
#include "core/constants.h"
#include "core/level_data.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/object/world.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "localization/localization_service.h"
#include "meta/gameplay_manager.h"

namespace inkfront {

void OnlineMenu::Describe(ink::TypeBuilder<OnlineMenu>& t) {
  t.Field("nickNamePlayer", &OnlineMenu::nickNamePlayer)
      .Field("nickNameEnemy", &OnlineMenu::nickNameEnemy)
      .Field("buttonStart", &OnlineMenu::buttonStart)
      .Field("animationLoading", &OnlineMenu::animationLoading)
      .Field("enemy", &OnlineMenu::enemy)
      .Field("stage", &OnlineMenu::stage)
      .Field("skeletonAnimationPlayer", &OnlineMenu::skeletonAnimationPlayer)
      .Field("skeletonAnimationEnemy", &OnlineMenu::skeletonAnimationEnemy)
      .Field("imageRandomColors", &OnlineMenu::imageRandomColors)
      .Field("weaponRandom", &OnlineMenu::weaponRandom)
      .Field("helmetsRandom", &OnlineMenu::helmetsRandom)
      .Field("backpuckRandom", &OnlineMenu::backpuckRandom)
      .Method("SetupSceneOnline", &OnlineMenu::SetupSceneOnline);
}

namespace {
// Returns a pointer into the pool, or null when the pool is empty, so the caller can choose its
// own fallback. The index must stay below the size, which relies on the integer Range leaving out
// its upper end: a pool of 4 gives 0 to 3. The pointer is good only while the pool is unchanged;
// Enemy copies the item at once.
template <class T>
const std::shared_ptr<T>* Pick(const std::vector<std::shared_ptr<T>>& pool) {
  if (pool.empty()) return nullptr;
  return &pool[static_cast<std::size_t>(ink::Random::Range(0, static_cast<int>(pool.size())))];
}

// Missing parts are treated differently. A null weapon leaves the skin and weapon slots as they
// are, while a null helmet or backpack attaches the empty name, which clears the slot so that
// nothing from the candidate before stays on the figure.
void Dress(ink::SkeletonAnimation* figure, const WeaponSO* weapon, const ClothSO* helmet, const ClothSO* backpack,
           ink::Color color) {
  if (!figure) return;
  if (weapon) {
    GameplayManager::SetSkinStickman(weapon->WeaponType, figure);
    GameplayManager::AttachSkin(Constants::BONE_WEAPON_BACK, "", figure);
    GameplayManager::AttachSkin(Constants::GetSlotNameByWeaponType(weapon->WeaponType), weapon->Id, figure);
  }
  GameplayManager::AttachSkin(ink::EnumName(ClothType::helmets), helmet ? helmet->Id : "", figure);
  GameplayManager::AttachSkin(ink::EnumName(ClothType::backpacks), backpack ? backpack->Id : "", figure);
  GameplayManager::ChangeStickmanColor(color, figure);
}
}  // namespace

// Being static, these outlive the menu scene, and the shared pointers keep the chosen items alive
// with them. The starting colour is the same opaque black that Enemy uses for an empty colour
// pool.
ink::Color OnlineMenu::EnemyOnlineColor{0, 0, 0, 1};
std::shared_ptr<WeaponSO> OnlineMenu::EnemyOnlineWeapon;
std::shared_ptr<ClothSO> OnlineMenu::HelmetEnemyOnline;
std::shared_ptr<ClothSO> OnlineMenu::BackPuckEnemyOnline;
std::string OnlineMenu::EnemyOnlineNickName;

void OnlineMenu::OnEnable() {
  colorsImages.clear();
  candidates_ = 0;
  if (buttonStart) {
    // Locked at every enabling; only the end of Search unlocks it, so a duel can't start with a
    // candidate that is about to be dropped.
    buttonStart->interactable = false;
    startClick_ = buttonStart->onClick.Subscribe([this] {
      // Must come before the load, so that the level and difficulty are already set when the duel
      // scene starts.
      SetupSceneOnline();
      Owner().GetWorld().LoadScene(std::string(SCENE_ONLINE));
    });
  }
  if (stage) stage->SetActive(true);
  Listen(LocalizationService::EventChangeLanguage(), [this] {
    if (nickNamePlayer) nickNamePlayer->text = LevelText(PLAYER_KEY_LOCALIZATION, {nickNamePlayer.Get()});
    // Only while the opponent group is hidden: once a candidate is shown, this text holds the
    // nickname, which a language change must not overwrite.
    if (enemy && !enemy->ActiveSelf()) ShowSearching();
  });
  LoadPlayer();
  if (skeletonAnimationEnemy) {
    ink::Transform& t = skeletonAnimationEnemy->GetTransform();
    const ink::Vec3 s = t.LocalScale();
    // Mirrors the figure to face the other way. The absolute value makes this repeatable: an x
    // scale of 1 becomes -1, and at the next enabling -1 stays -1 instead of flipping back.
    t.SetLocalScale({-std::abs(s.x), s.y, s.z});
  }
  if (nickNamePlayer) nickNamePlayer->text = LevelText(PLAYER_KEY_LOCALIZATION, {nickNamePlayer.Get()});
  ReturnSearching();
  for (const auto& image : imageRandomColors)
    if (image) colorsImages.push_back(image->color);
  // Reads colorsImages, so it has to follow the loop that fills it.
  CheckPools();
  // A search left from an earlier enabling would go on showing and hiding candidates alongside the
  // new one.
  StopRoutine("search");
  StartRoutine("search", Search());
}

void OnlineMenu::OnDisable() {
  // OnEnable subscribes again each time; without this, one press could run the start handler more
  // than once.
  startClick_.Disconnect();
  if (stage) stage->SetActive(false);
}

// Only reports; the fallbacks named in the messages are carried out by Enemy and Dress. Called
// once per enabling, it logs an empty pool once rather than for each of the three candidates.
void OnlineMenu::CheckPools() {
  const auto report = [this](std::string_view pool, std::string_view fallback) {
    const ink::Scene* scene = Owner().GetScene();
    ink::Log::Error("scene '" + (scene ? scene->Name() : std::string()) + "', object '" + Owner().Name() +
                    "': OnlineMenu pool '" + std::string(pool) + "' is empty; " + std::string(fallback));
  };
  if (colorsImages.empty()) report("imageRandomColors", "the opponent is drawn in black");
  if (weaponRandom.items.empty()) report("weaponRandom", "the opponent carries the player's main weapon");
  if (helmetsRandom.items.empty()) report("helmetsRandom", "the opponent wears no helmet");
  if (backpuckRandom.items.empty()) report("backpuckRandom", "the opponent wears no backpack");
}

// Three search waits and two display waits come before the button unlocks: at least 3 x 1 + 2 x
// 0.3 = 3.6 s, at most 3 x 3.5 + 2 x 0.9 = 12.3 s. The third pass breaks out before
// ReturnSearching, so its candidate stays on screen and in the statics.
ink::Routine OnlineMenu::Search() {
  for (int candidate = 1; candidate <= 3; ++candidate) {
    co_await ink::WaitForSeconds(ink::Random::Range(kSearchMin, kSearchMax));
    GetEnemy();
    if (candidate == 3) break;
    co_await ink::WaitForSeconds(ink::Random::Range(kShowMin, kShowMax));
    ReturnSearching();
  }
  if (buttonStart) buttonStart->interactable = true;
}

void OnlineMenu::LoadPlayer() {
  ink::SkeletonAnimation* figure = skeletonAnimationPlayer.Get();
  if (!figure) return;
  const UserSO& user = GameplayManager::User();
  // A profile without a skin set gives null for both pieces, and Dress then empties their slots.
  const ClothSO* helmet = user.SkinSO ? user.SkinSO->Clots[SkinSO::kHelmet].get() : nullptr;
  const ClothSO* backpack = user.SkinSO ? user.SkinSO->Clots[SkinSO::kBackpack].get() : nullptr;
  Dress(figure, user.FirstWeaponSO.get(), helmet, backpack, user.Color);
}

void OnlineMenu::ShowSearching() {
  if (nickNameEnemy) nickNameEnemy->text = LevelText(SEARCHING_KEY_LOCALIZATION, {nickNameEnemy.Get()});
}

void OnlineMenu::GetEnemy() {
  ++candidates_;
  if (enemy) enemy->SetActive(true);
  if (skeletonAnimationEnemy) skeletonAnimationEnemy->Owner().SetActive(true);
  EnemyOnlineNickName = ink::Random::NewId().substr(0, 8);
  if (nickNameEnemy) {
    nickNameEnemy->text = EnemyOnlineNickName;
    nickNameEnemy->language = "English";  // hexadecimal digits, in any language
  }
  if (animationLoading) animationLoading->SetActive(false);
  Enemy();
}

void OnlineMenu::ReturnSearching() {
  // Undoes the "English" that GetEnemy put on this label, before the translated searching text is
  // written to it.
  if (nickNameEnemy) nickNameEnemy->language.clear();
  ShowSearching();
  if (enemy) enemy->SetActive(false);
  if (skeletonAnimationEnemy) skeletonAnimationEnemy->Owner().SetActive(false);
  if (animationLoading) animationLoading->SetActive(true);
}

void OnlineMenu::Enemy() {
  EnemyOnlineColor = colorsImages.empty()
                         ? ink::Color{0, 0, 0, 1}
                         : colorsImages[static_cast<std::size_t>(ink::Random::Range(0, static_cast<int>(colorsImages.size())))];
  const auto* weapon = Pick(weaponRandom.items);
  // When the pool is empty and the profile has no main weapon either, this stays null and Dress
  // leaves the weapon slots alone.
  EnemyOnlineWeapon = weapon ? *weapon : GameplayManager::User().FirstWeaponSO;
  const auto* helmet = Pick(helmetsRandom.items);
  HelmetEnemyOnline = helmet ? *helmet : nullptr;
  const auto* backpack = Pick(backpuckRandom.items);
  BackPuckEnemyOnline = backpack ? *backpack : nullptr;
  Dress(skeletonAnimationEnemy.Get(), EnemyOnlineWeapon.get(), HelmetEnemyOnline.get(), BackPuckEnemyOnline.get(),
        EnemyOnlineColor);
}

// Changes global state only and loads nothing; the start click does the loading. It is also
// registered by name in Describe, so renaming it means changing that string and whatever refers to
// it.
void OnlineMenu::SetupSceneOnline() {
  Level::LevelData = CurrentLevelData::Duel();
  GameplayManager::SetCurrentDifficultyType(DifficultyType::Hard);
}

}  // namespace inkfront
