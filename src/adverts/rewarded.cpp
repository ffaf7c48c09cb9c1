#include "adverts/rewarded.h"

#include "adverts/ads_manager.h"
#include "battle/resurrect_pop_up.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace inkfront {

void Rewarded::Describe(ink::TypeBuilder<Rewarded>& t) {
  t.Field("RewardedAdReceived", &Rewarded::RewardedAdReceived)
      .Field("ChangeInteractable", &Rewarded::ChangeInteractable)
      .Method("ShowReward", &Rewarded::ShowReward);
}

bool Rewarded::isRewardReady() { return AdsManager::Instance && AdsManager::Instance->IsRewardReady(); }

void Rewarded::GrantReward() {
  const auto actions = eventRewarded_;  // an action may enable another reward button
  for (const ink::MethodCall& action : actions) action();
}

void Rewarded::OnEnable() {
  button = Owner().GetComponent<ink::Button>();
  but = Owner().GetComponent<ink::Image>();
  if (but) {
    white = but->color;
    whiteApasity = {white.r, white.g, white.b, 0.5f};
  }
  eventRewarded_ = RewardedAdReceived;
  if (button) Listen(button->onClick, [this] { ShowReward(); });
}

void Rewarded::Update() {
  if (!button) return;
  const bool ready = isRewardReady();
  if (ChangeInteractable) button->interactable = ready;
  else if (button->interactable && but) but->color = ready ? white : whiteApasity;
}

void Rewarded::ShowReward() {
  if (!isRewardReady()) return;
  // The offer's countdown waits while the advert plays; closing the advert (or its failing to
  // show, which may happen at once) lets it run again.
  if (ResurrectPopUP* offer = ResurrectPopUP::instance) offer->isTime = false;
  AdsManager::Instance->ShowRewardedAd();
}

}  // namespace inkfront
