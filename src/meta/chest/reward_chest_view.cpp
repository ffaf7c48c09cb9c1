/*
 * Fills in the view of one reward and brings it into place. Setup copies what it needs, so no
 * reference to the reward is kept. Update then moves the view toward the stored end point and its
 * scale toward 1; both land exactly on their targets and stay there.
 */
#include "meta/chest/reward_chest_view.h"

#include <algorithm>
#include <cmath>

#include "core/item_repository.h"
#include "engine/object/game_object.h"
#include "engine/time/clock.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "localization/item_name.h"
#include "meta/chest/chest.h"
#include "meta/shop/item_picture.h"

namespace inkfront {

void RewardChestView::Describe(ink::TypeBuilder<RewardChestView>& t) {
  t.Field("spriteReward", &RewardChestView::spriteReward)
      .Field("rewardAmountText", &RewardChestView::rewardAmountText)
      .Field("sprites", &RewardChestView::sprites)
      .Field("moveSpeedAnimation", &RewardChestView::moveSpeedAnimation);
}

namespace {
// Returns the target itself once it is within reach: from 0.95 toward 1 with a step of 0.1 gives
// 1, not 1.05.
float Toward(float from, float to, float step) {
  if (std::abs(to - from) <= step) return to;
  return from + (to > from ? step : -step);
}
}  // namespace

void RewardChestView::Setup(const RewardChest& reward) {
  endPoint = {reward.EndPoint.x, reward.EndPoint.y};
  // Written before the early return, so the amount shows even without an image.
  if (rewardAmountText) rewardAmountText->text = reward.MetaData;
  if (!spriteReward || !reward.CurrentReward) return;
  const auto type = static_cast<std::size_t>(*reward.CurrentReward);
  const ItemRepository* catalogue = ItemRepository::Instance();
  // A weapon's MetaAmount is a catalogue index, so the "+" text set above would read as an amount;
  // the weapon's name replaces it. An index past the end falls through to the picture for the
  // type, as does a negative one, which becomes huge as a size_t.
  if (*reward.CurrentReward == ChestRewardType::Weapon && catalogue &&
      static_cast<std::size_t>(reward.MetaAmount) < catalogue->weaponsSo.size()) {
    const WeaponSO& weapon = *catalogue->weaponsSo[reward.MetaAmount];
    if (rewardAmountText) rewardAmountText->text = ItemName(weapon.Id, {rewardAmountText.Get()});
    ShowItemPicture(*spriteReward, weapon.SpriteMain, 1, kWeaponPixelsPerUnit);
    return;
  }
  // Vector pictures have no pixel size of their own: the template's picture size stands.
  spriteReward->sprite = type < sprites.size() ? sprites[type] : std::string();
}

void RewardChestView::Update() {
  const float dt = ink::Time::DeltaTime();
  if (auto* rect = Owner().GetComponent<ink::UiRect>()) {
    const ink::Vec2 to = endPoint - rect->anchoredPosition;
    const float distance = std::sqrt(to.x * to.x + to.y * to.y);
    const float step = moveSpeedAnimation * dt;
    // At 900 per second a frame of 0.02 s steps 18: a view 90 away covers a fifth of the gap, one
    // 10 away lands. The test also catches a distance of 0, which must not be divided by.
    rect->anchoredPosition = distance <= step ? endPoint : rect->anchoredPosition + to * (step / distance);
  }
  ink::Transform& t = GetTransform();
  const ink::Vec3 s = t.LocalScale();
  // The step is dt itself, so the scale changes by 1 per second: from 0.5 it is full after half a
  // second.
  t.SetLocalScale({Toward(s.x, 1, dt), Toward(s.y, 1, dt), Toward(s.z, 1, dt)});
}

}  // namespace inkfront
