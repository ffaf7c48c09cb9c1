/*
 * Turns an advert provider's events into analytics records, EventAdvert notices, rewards and new
 * load requests. Start subscribes to the provider and asks for the first advert; from then on
 * Update drives the provider and counts down any retry. A reward or a closing asks for the next
 * advert at once, while a failed load leaves a wait in retryIn_ for Update to run out. SetProvider
 * must come before Start, or started_ stays false and Update does nothing.
 */
#include "adverts/ads_manager.h"

#include <algorithm>
#include <cmath>

#include "adverts/advert_provider.h"
#include "adverts/analytics.h"
#include "adverts/attribution.h"
#include "adverts/rewarded.h"
#include "battle/resurrect_pop_up.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/time/clock.h"

namespace inkfront {

AdsManager* AdsManager::Instance = nullptr;
std::string AdsManager::IdReward;
std::string AdsManager::AttributionKey;
ink::Event<const std::string&> AdsManager::EventAdvert;

AdsManager::AdsManager() = default;

AdsManager::~AdsManager() {
  for (auto& c : connections_) c.Disconnect();
  // A duplicate that is being destroyed must not clear the pointer to the surviving manager.
  if (Instance == this) Instance = nullptr;
}

void AdsManager::SetProvider(std::unique_ptr<AdvertProvider> provider) { provider_ = std::move(provider); }

float AdsManager::RetryWait(std::int32_t attempt) {
  // Attempt 1 gives 2 s and attempt 9 is held at 2^6 = 64 s; a negative attempt counts as 0 and
  // gives 1 s.
  return static_cast<float>(std::pow(2.0, std::min(kMaxRetryPower, std::max(0, attempt))));
}

void AdsManager::Awake() {
  if (Instance && Instance != this) {
    ink::Destroy(&Owner());
    return;
  }
  Instance = this;
  Owner().GetWorld().DontDestroyOnLoad(&Owner());
  AttributionKey = attributionKey;
  IdReward = IdRewardAndrond;
}

void AdsManager::Start() {
  if (Instance != this || !provider_) return;  // no service on this platform: no advert is ever ready
  started_ = true;
  provider_->SetSdkKey(sdkKey);
  provider_->SetUserId(USER_ID);
  provider_->Initialize(Owner().GetWorld());
  Analytics::Initialize();
  Attribution::Connect(Attribution::STORE_GOOGLE_PLAY);
  // The handlers capture this, so the connections are kept and cut in OnDestroy.
  connections_.push_back(provider_->RewardReceived.Subscribe([this] { OnRewardReceived(); }));
  connections_.push_back(provider_->Hidden.Subscribe([this] { OnClosed("closed"); }));
  connections_.push_back(provider_->FailedToDisplay.Subscribe([this] { OnClosed("failed_to_show"); }));
  connections_.push_back(provider_->FailedToLoad.Subscribe([this] { OnFailedToLoad(); }));
  LoadRewardedAd();
}

void AdsManager::OnDestroy() {
  for (auto& c : connections_) c.Disconnect();
  connections_.clear();
}

void AdsManager::Update() {
  if (!started_) return;
  // Adverts and retries run on the real clock: the battle may be frozen behind them.
  const float dt = ink::Time::UnscaledDeltaTime();
  if (retryIn_ >= 0 && (retryIn_ -= dt) <= 0) {
    // Reset before loading: a failure reported during the call sets a new wait, which a later
    // reset would wipe out.
    retryIn_ = -1;
    LoadRewardedAd();
  }
  provider_->Tick(dt);
}

void AdsManager::OnApplicationPause(bool paused) {
  if (!paused && started_) Attribution::Connect(Attribution::STORE_GOOGLE_PLAY);
}

void AdsManager::LoadRewardedAd() {
  if (provider_) provider_->LoadRewardedAd(IdReward);
}

bool AdsManager::IsRewardReady() const { return provider_ && provider_->IsRewardedAdReady(IdReward); }

void AdsManager::ShowRewardedAd() {
  if (!IsRewardReady()) return;
  Attribution::Impression(IdReward, provider_->Network());
  provider_->ShowRewardedAd(IdReward);
}

void AdsManager::OnRewardReceived() {
  // Tells the OnClosed that follows not to report "closed" as well.
  rewardedJustNow_ = true;
  Analytics::AdvertEvent(IdReward, "rewarded");
  EventAdvert("rewarded");
  Rewarded::GrantReward();
  LoadRewardedAd();
}

void AdsManager::OnClosed(const std::string& outcome) {
  // A rewarded advert is closed right after its reward; only a closing without one is news.
  if (outcome != "closed" || !rewardedJustNow_) {
    Analytics::AdvertEvent(IdReward, outcome);
    EventAdvert(outcome);
  }
  rewardedJustNow_ = false;
  LoadRewardedAd();
  // Done for every outcome, including a failed display, if the pop-up exists.
  if (ResurrectPopUP* offer = ResurrectPopUP::instance) offer->isTime = true;
}

void AdsManager::OnFailedToLoad() {
  // Counted before the wait is worked out, so the first failure waits 2 s, not 1.
  ++retryAttempt;
  Analytics::AdvertEvent(IdReward, "failed_to_load");
  EventAdvert("failed_to_load");
  retryIn_ = RetryWait(retryAttempt);
}

}  // namespace inkfront
