#pragma once
// AdsManager: the run's rewarded-advert manager. It starts the advert service, the analytics and
// the attribution layers, keeps one rewarded advert loaded, retries a failed load after 2, 4, 8,
// 16, 32 and then 64 real seconds, and hands a completed advert's reward to the reward actions of
// the last enabled reward button (Rewarded). It lives for the whole run; a second one made by a
// later scene removes itself.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/registry.h"

namespace inkfront {

class AdvertProvider;

class AdsManager : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<AdsManager>& t) {
    t.Field("sdkKey", &AdsManager::sdkKey)
        .Field("attributionKey", &AdsManager::attributionKey)
        .Field("IdRewardAndrond", &AdsManager::IdRewardAndrond);
  }

  static constexpr const char* USER_ID = "USER_ID";
  static constexpr int kMaxRetryPower = 6;  // the longest wait is 2^6 = 64 s

  static AdsManager* Instance;
  static std::string IdReward;        // the rewarded unit in use
  static std::string AttributionKey;  // the attribution key in use
  // An advert ended: "rewarded", "closed", "failed_to_show" or "failed_to_load".
  static ink::Event<const std::string&> EventAdvert;

  // Editor values: keys come from the publishing build's configuration, never from the code.
  std::string sdkKey;
  std::string attributionKey;
  std::string IdRewardAndrond = "rewarded";

  std::int32_t retryAttempt = 0;  // failed loads so far; never reset

  AdsManager();
  ~AdsManager() override;

  // The service; set before the manager first runs (the program gives the house advert).
  void SetProvider(std::unique_ptr<AdvertProvider> provider);
  AdvertProvider* Provider() const { return provider_.get(); }

  void LoadRewardedAd();
  bool IsRewardReady() const;
  void ShowRewardedAd();
  // Seconds until the pending retry, or a negative number when none waits.
  float RetryIn() const { return retryIn_; }
  static float RetryWait(std::int32_t attempt);

  void Awake() override;
  // Starts the service, analytics and attribution, and asks for the first advert.
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  void OnRewardReceived();
  void OnClosed(const std::string& outcome);
  void OnFailedToLoad();

  std::unique_ptr<AdvertProvider> provider_;
  std::vector<ink::Connection> connections_;
  float retryIn_ = -1;
  bool started_ = false;
  bool rewardedJustNow_ = false;
};

}  // namespace inkfront
