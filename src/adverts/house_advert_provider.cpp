/*
 * Shows a panel made from the house advert prefab and turns its single onFinished callback into
 * the provider's notifications. Initialize must come before a show, and each show that starts uses
 * up the load, even if the panel then fails to appear.
 */
#include "adverts/house_advert_provider.h"

#include "adverts/house_advert.h"
#include "engine/base/log.h"
#include "engine/object/assets.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"

namespace inkfront {

HouseAdvertProvider::~HouseAdvertProvider() {
  // The callback captures this provider, so a panel that outlives it must not call back.
  if (HouseAdvert* shown = showing_.Get()) shown->onFinished = nullptr;
}

void HouseAdvertProvider::LoadRewardedAd(const std::string& unit) {
  unit_ = unit;
  loaded_ = ink::Assets::Exists(PATH_HOUSE_ADVERT);
  if (!loaded_) FailedToLoad();
}

bool HouseAdvertProvider::IsRewardedAdReady(const std::string& unit) const {
  return loaded_ && unit == unit_ && !showing_ && world_;
}

void HouseAdvertProvider::ShowRewardedAd(const std::string& unit) {
  if (!IsRewardedAdReady(unit)) return;
  loaded_ = false;
  ink::GameObject* panel = nullptr;
  try {
    panel = ink::SceneLoader::Instantiate(*world_, PATH_HOUSE_ADVERT);
  } catch (const ink::LoadError& e) {
    ink::Log::Error(e.what());
  }
  HouseAdvert* advert = panel ? panel->GetComponent<HouseAdvert>() : nullptr;
  if (!advert) {
    if (panel) ink::Destroy(panel);
    FailedToDisplay();
    return;
  }
  showing_ = advert;
  advert->onFinished = [this](bool watched) {
    // Cleared before the notifications, so a handler that loads the next advert at once finds it
    // ready.
    showing_ = nullptr;
    if (watched) RewardReceived();
    Hidden();
  };
}

}  // namespace inkfront
