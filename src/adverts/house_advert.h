#pragma once
// HouseAdvert: the desktop build's own rewarded advert, a full-screen panel showing the game's own
// content for a few seconds with a visible countdown. Watched to the end it earns the reward;
// the close button ends it early without one. It runs on the real clock: the battle behind it is
// frozen.
#include <functional>

#include "engine/object/registry.h"

namespace ink {
class Button;
class Text;
}  // namespace ink

namespace inkfront {

class HouseAdvert : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<HouseAdvert>& t);  // needs the full field types

  float seconds = 5;  // how long it plays
  ink::Ref<ink::Text> countdownText;
  ink::Ref<ink::Button> closeButton;
  ink::Ref<ink::Text> taglineText;

  // Told once, when the advert ends: true when it was watched to the end.
  std::function<void(bool watched)> onFinished;

  float Left() const { return left_; }
  // Ends the advert now, with or without the reward.
  void Finish(bool watched);

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void ShowCountdown();
  float left_ = 0;
  bool finished_ = false;
};

}  // namespace inkfront
