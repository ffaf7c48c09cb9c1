/*
 * Animates a number in a text from the value shown last to a new one. CountTo stores the goal and
 * restarts the clock, Update advances it, and Finish writes the final string. ShowCounted chooses
 * between this roll and setting the text directly.
 */
#include "battle/hud/count_up_text.h"

#include <algorithm>
#include <cmath>

#include "engine/base/format.h"
#include "engine/object/game_object.h"
#include "engine/time/clock.h"
#include "engine/ui/text.h"

namespace inkfront {

namespace {

std::string Formatted(double value, const std::string& pattern, const std::string& suffix) {
  return ink::FormatNumber(value, pattern) + suffix;
}

}  // namespace

void CountUpText::CountTo(double value, std::string final, std::string pattern, std::string suffix) {
  // A call in the middle of a roll goes on from the number on screen, without a jump.
  from_ = shown_;
  final_ = std::move(final);
  target_ = value;
  pattern_ = std::move(pattern);
  suffix_ = std::move(suffix);
  elapsed_ = 0;
  counting_ = true;
  Show(from_);
  if (duration <= 0 && startDelay <= 0) Finish();
}

void CountUpText::Finish() {
  counting_ = false;
  shown_ = target_;
  if (auto* text = Owner().GetComponent<ink::Text>()) text->text = final_;
}

void CountUpText::Update() {
  if (!counting_) return;
  elapsed_ += ink::Time::UnscaledDeltaTime();
  // With a delay of 0.2 and a duration of 0.8, 0.6 seconds elapsed give t = 0.5. The clamp holds t
  // at 0 during the delay.
  const float t = duration > 0 ? std::clamp((elapsed_ - startDelay) / duration, 0.0f, 1.0f) : (elapsed_ >= startDelay ? 1.f : 0.f);
  if (t >= 1) {
    Finish();
    return;
  }
  // At t = 0.5 this is 1 - 0.125 = 0.875 of the way.
  const double eased = 1 - std::pow(1 - static_cast<double>(t), 3);  // fast at first, settling on the value
  Show(from_ + (target_ - from_) * eased);
}

void CountUpText::Show(double value) {
  shown_ = value;
  if (auto* text = Owner().GetComponent<ink::Text>()) text->text = Formatted(value, pattern_, suffix_);
}

void ShowCounted(ink::Text* text, double value, std::string final, std::string pattern, std::string suffix) {
  if (!text) return;
  if (auto* counter = text->Owner().GetComponent<CountUpText>()) {
    counter->CountTo(value, std::move(final), std::move(pattern), std::move(suffix));
    return;
  }
  text->text = std::move(final);
}

}  // namespace inkfront
