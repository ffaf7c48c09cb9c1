#pragma once
// ResurrectPopUP: the second chance offered when a fatal hit would kill the player in an ordinary
// level. The battle freezes and a ten-second countdown runs on the real clock; accepting (the
// rewarded advert's reward) refills the player and kills the movable enemies close by, declining
// or letting the countdown run out lets the fatal hit kill the player. While an advert plays the
// countdown is suspended, but the clock goes on: an advert that ends without a reward after the
// ten seconds declines the offer at once.
#include <cstdint>

#include "core/damager_args.h"
#include "engine/object/registry.h"

namespace ink {
class Animator;
class Text;
}  // namespace ink

namespace inkfront {

class ResurrectPopUP : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<ResurrectPopUP>& t);  // needs the full field types

  static constexpr float kSeconds = 10;
  static constexpr std::int32_t kAmmoTopUp = 200;

  // The offer last shown, reached by the advert code; null once its panel is gone.
  static ResurrectPopUP* instance;
  // An offer ended: "shown", "accepted" or "declined".
  static ink::Event<const std::string&> EventOffer;

  float time = kSeconds;
  ink::Ref<ink::Animator> Animator;
  ink::Ref<ink::Text> textTime;
  ink::Ref<ink::Text> titleText, acceptText, declineText;  // the panel's labels, in the player's language
  double startTime = 0;  // real clock, seconds
  DamagerArgs args;
  bool isTime = true;
  bool isShowReward = false;

  ~ResurrectPopUP() override;

  void Show(DamagerArgs fatalHit);
  void Resurrect();
  void NoThanks();
  bool Shown() const;

  void Update() override;
};

}  // namespace inkfront
