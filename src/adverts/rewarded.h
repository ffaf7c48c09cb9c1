#pragma once
// Rewarded: a reward button. Pressing it shows a rewarded advert when one is ready; the advert's
// reward runs the reward actions of the last reward button that was enabled, so two buttons
// enabled together share the later one's reward. The button is interactable exactly while an
// advert is ready, or, with ChangeInteractable off, stays interactable and dims to half opacity.
#include <vector>

#include "engine/base/math.h"
#include "engine/object/method_call.h"
#include "engine/object/registry.h"

namespace ink {
class Button;
class Image;
}  // namespace ink

namespace inkfront {

class Rewarded : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<Rewarded>& t);  // needs the full field types

  std::vector<ink::MethodCall> RewardedAdReceived;  // this button's reward
  bool ChangeInteractable = true;

  ink::Button* button = nullptr;
  ink::Image* but = nullptr;
  ink::Color white;
  ink::Color whiteApasity;

  // A rewarded advert is ready for the unit in use.
  static bool isRewardReady();
  // Runs the reward actions of the last enabled reward button (the advert manager calls it).
  static void GrantReward();
  static const std::vector<ink::MethodCall>& EventRewarded() { return eventRewarded_; }

  void ShowReward();

  void OnEnable() override;
  void Update() override;

 private:
  static inline std::vector<ink::MethodCall> eventRewarded_;
};

}  // namespace inkfront
