/*
 * Runs the countdown of an advert panel. Awake fills left_, Update drains it by unscaled time, and
 * both the close button and the expired countdown end in Finish, which reports the outcome through
 * onFinished.
 */
#include "adverts/house_advert.h"

#include <array>
#include <cmath>

#include "engine/base/format.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/time/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "localization/localization_service.h"

namespace inkfront {

void HouseAdvert::Describe(ink::TypeBuilder<HouseAdvert>& t) {
  t.Field("seconds", &HouseAdvert::seconds)
      .Field("countdownText", &HouseAdvert::countdownText)
      .Field("closeButton", &HouseAdvert::closeButton)
      .Field("taglineText", &HouseAdvert::taglineText);
}

// Later changes to seconds do not move a countdown that has already begun.
void HouseAdvert::Awake() { left_ = seconds; }

void HouseAdvert::OnEnable() {
  if (closeButton) Listen(closeButton->onClick, [this] { Finish(false); });
  if (taglineText)
    taglineText->text = LocalizationService::GetTextTranslation("advert_tagline", std::nullopt, {}, {taglineText.Get()})
                            .value_or(std::string());
  ShowCountdown();
}

void HouseAdvert::Update() {
  if (finished_) return;
  left_ -= ink::Time::UnscaledDeltaTime();
  ShowCountdown();
  if (left_ <= 0) Finish(true);
}

void HouseAdvert::ShowCountdown() {
  if (!countdownText) return;
  // Rounds up, so 4.2 seconds left reads 5 and 0 appears only once the time is up; a last frame
  // that overshoots below zero is clamped.
  const int whole = static_cast<int>(std::ceil(left_ > 0 ? left_ : 0));
  const std::array<ink::FormatArg, 1> args{ink::FormatArg(whole)};
  countdownText->text = LocalizationService::GetTextTranslation("advert_reward_in", std::nullopt, {}, {countdownText.Get()}, args)
                            .value_or(std::to_string(whole));
}

void HouseAdvert::Finish(bool watched) {
  if (finished_) return;
  finished_ = true;
  // Moved to a local so the call below does not depend on this component, whose owner is destroyed
  // first.
  auto told = std::move(onFinished);
  onFinished = nullptr;
  ink::Destroy(&Owner());
  if (told) told(watched);
}

}  // namespace inkfront
