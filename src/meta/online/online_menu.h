#pragma once
// OnlineMenu: the duel screen. It shows the player's soldier and a search for an opponent: two
// candidates appear briefly and are dropped, the third stays and the start button becomes usable.
// The opponent (an 8-hex-digit nickname, a weapon, helmet, backpack and colour from the pools) is
// kept in statics that the duel scene "Online" reads to dress its enemies.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/object/registry.h"
#include "engine/routine/routine.h"
#include "meta/item_list.h"

namespace ink {
class Button;
class Image;
class SkeletonAnimation;
class Text;
}  // namespace ink

namespace inkfront {

class OnlineMenu : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<OnlineMenu>& t);  // fields in the .cpp: they need the full types

  static constexpr std::string_view SEARCHING_KEY_LOCALIZATION = "search_in_progress";
  static constexpr std::string_view PLAYER_KEY_LOCALIZATION = "you";
  static constexpr std::string_view SCENE_ONLINE = "Online";
  // Waits of the search, seconds, both ends included.
  static constexpr float kSearchMin = 1, kSearchMax = 3.5f, kShowMin = 0.3f, kShowMax = 0.9f;

  ink::Ref<ink::Text> nickNamePlayer;
  ink::Ref<ink::Text> nickNameEnemy;
  ink::Ref<ink::Button> buttonStart;
  ink::Ref<ink::GameObject> animationLoading;  // the searching animation
  ink::Ref<ink::GameObject> enemy;             // the opponent's display group
  ink::Ref<ink::GameObject> stage;             // the two figures, shown while the screen is
  ink::Ref<ink::SkeletonAnimation> skeletonAnimationPlayer;  // also its renderer
  ink::Ref<ink::SkeletonAnimation> skeletonAnimationEnemy;
  std::vector<ink::Ref<ink::Image>> imageRandomColors;  // their colours are the colour pool
  ItemList<WeaponSO> weaponRandom;
  ItemList<ClothSO> helmetsRandom;
  ItemList<ClothSO> backpuckRandom;

  std::vector<ink::Color> colorsImages;  // rebuilt at every enabling

  // The opponent drawn last.
  static ink::Color EnemyOnlineColor;
  static std::shared_ptr<WeaponSO> EnemyOnlineWeapon;
  static std::shared_ptr<ClothSO> HelmetEnemyOnline;
  static std::shared_ptr<ClothSO> BackPuckEnemyOnline;
  static std::string EnemyOnlineNickName;

  // The duel becomes the chosen level: the scene "Online", at Hard, outside the campaign.
  void SetupSceneOnline();

  void LoadPlayer();
  void GetEnemy();
  void ReturnSearching();
  void Enemy();
  // Candidates shown so far in this search (3 once it is over).
  int CandidatesShown() const { return candidates_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  ink::Routine Search();
  void ShowSearching();
  void CheckPools();
  ink::Connection startClick_;
  int candidates_ = 0;
};

}  // namespace inkfront
