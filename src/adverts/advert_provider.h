#pragma once
// AdvertProvider: the rewarded-advert service as the game needs it. The desktop build ships a
// house advert (house_advert_provider.h); tests use a scripted one. A provider reports what
// happens through its four notifications, always on the main loop, from inside Show or Tick.
#include <string>
#include <string_view>

#include "engine/object/event.h"

namespace ink {
class World;
}

namespace inkfront {

class AdvertProvider {
 public:
  virtual ~AdvertProvider() = default;

  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void Initialize(ink::World& world) = 0;
  // Asks for one rewarded advert of `unit`; ready later, or FailedToLoad.
  virtual void LoadRewardedAd(const std::string& unit) = 0;
  virtual bool IsRewardedAdReady(const std::string& unit) const = 0;
  // Shows the loaded advert; RewardReceived when watched to the end, then Hidden when it closes.
  virtual void ShowRewardedAd(const std::string& unit) = 0;
  // Real seconds that passed since the last call (adverts run while the game is frozen).
  virtual void Tick(float realSeconds) = 0;
  // The advert network named in impressions.
  virtual std::string_view Network() const = 0;

  ink::Event<> RewardReceived;
  ink::Event<> Hidden;
  ink::Event<> FailedToDisplay;
  ink::Event<> FailedToLoad;
};

}  // namespace inkfront
