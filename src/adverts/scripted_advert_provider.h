#pragma once
// ScriptedAdvertProvider: a rewarded-advert service that does what it is told, for tests: loads
// that succeed after a delay or fail a given number of times, adverts that last a given time and
// are watched to the end or closed early, and a refusal to display.
#include <string>
#include <vector>

#include "adverts/advert_provider.h"

namespace inkfront {

class ScriptedAdvertProvider final : public AdvertProvider {
 public:
  struct Script {
    float loadSeconds = 0.5f;  // from a load request to ready
    int failLoads = 0;         // the first this many loads fail
    float advertSeconds = 5;   // how long an advert plays
    bool closeEarly = false;   // closed before the end: no reward
    bool failToDisplay = false;
  };
  Script script;

  void SetSdkKey(const std::string&) override {}
  void SetUserId(const std::string& id) override { userId = id; }
  void Initialize(ink::World&) override { initialized = true; }
  void LoadRewardedAd(const std::string& unit) override;
  bool IsRewardedAdReady(const std::string& unit) const override { return ready_ && unit == unit_; }
  void ShowRewardedAd(const std::string& unit) override;
  void Tick(float realSeconds) override;
  std::string_view Network() const override { return "scripted"; }

  bool Playing() const { return playing_; }
  // What was asked of it, in order: "load", "show".
  std::vector<std::string> calls;
  std::string userId;
  bool initialized = false;

 private:
  std::string unit_;
  bool loading_ = false, ready_ = false, playing_ = false;
  float loadLeft_ = 0, playLeft_ = 0;
};

}  // namespace inkfront
