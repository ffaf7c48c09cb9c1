/*
 * Plays a chest's opening on screen. EventOpenChest starts a routine that waits out the shake,
 * swaps the closed chest for the open one and constructs a Chest. That raises EventCreatedReward
 * for each reward, and ShowReward answers by making its view. The views are held in rewards until
 * ClearRewards destroys them, on the next opening or when the component is enabled again.
 */
#include "meta/chest/chest_view.h"

#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"
#include "engine/ui/animator.h"
#include "engine/ui/ui_rect.h"
#include "meta/chest/chest_menu.h"
#include "meta/chest/reward_chest_view.h"

namespace inkfront {

void ChestView::Describe(ink::TypeBuilder<ChestView>& t) {
  t.Field("mainClose", &ChestView::mainClose)
      .Field("mainOpen", &ChestView::mainOpen)
      .Field("rewardTemplate", &ChestView::rewardTemplate)
      .Field("countRewards", &ChestView::countRewards)
      .Field("pointsEnd", &ChestView::pointsEnd)
      .Field("spawnOffset", &ChestView::spawnOffset)
      .Field("audioSource", &ChestView::audioSource)
      .Field("animator", &ChestView::animator)
      .Field("particleSystem", &ChestView::particleSystem);
}


void ChestView::OnEnable() {
  Listen(ChestMenu::EventOpenChest, [this] { Open(); });
  Listen(Chest::EventCreatedReward, [this](const RewardChest& r) { ShowReward(r); });
  ClearRewards();
}

void ChestView::ClearRewards() {
  if (mainClose) mainClose->SetActive(true);
  if (mainOpen) mainOpen->SetActive(false);
  // Destroys the view's whole object, not just the component; an entry whose view is already gone
  // is skipped.
  for (auto& view : rewards)
    if (view) Owner().GetWorld().Destroy(&view->Owner());
  rewards.clear();
}

void ChestView::Open() {
  ClearRewards();
  // Opening switches the animator off after the shake, so it has to be switched on again before
  // Play.
  if (animator) {
    animator->SetEnabled(true);
    animator->Play(kShakeState, -1, 0);
  }
  StopRoutine("opening");
  StartRoutine("opening", Opening());
}

ink::Routine ChestView::Opening() {
  co_await ink::WaitForSeconds(kShakeSeconds);
  if (animator) animator->SetEnabled(false);
  if (mainClose) mainClose->SetActive(false);
  if (mainOpen) mainOpen->SetActive(true);
  std::vector<ink::Vec3> ends;
  for (ink::Vec2 p : pointsEnd) ends.push_back({p.x, p.y, 0});
  // The Chest is a temporary, made for the draws and events of its constructor; only its reward
  // list is kept.
  chest = Chest(countRewards, ends).CurrentRewards;
  if (audioSource) audioSource->Play();
  if (particleSystem) particleSystem->Play(kBurstState, -1, 0);
}

void ChestView::ShowReward(const RewardChest& reward) {
  // Without a template no picture appears, but the grant does not depend on it: ChestManager
  // listens to the same event itself.
  if (rewardTemplate.Empty()) return;
  ink::GameObject* made = ink::SceneLoader::Instantiate(Owner().GetWorld(), rewardTemplate.path, &Owner());
  if (!made) return;  // logged by the loader
  if (auto* rect = made->GetComponent<ink::UiRect>()) rect->anchoredPosition = spawnOffset;
  auto* view = made->GetComponent<RewardChestView>();
  if (!view) return;
  view->Setup(reward);
  rewards.emplace_back(view);
}

}  // namespace inkfront
