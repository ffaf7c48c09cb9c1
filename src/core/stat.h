#pragma once
// Stat: the integer counter behind every creature's health and armour and the strength of crates
// and roadblocks. The current value may fall below zero, which means "broken" (armour no longer
// absorbs, the creature is dead); exactly zero is not broken. Only Reset clamps, and only from above.
//
// Ownership: a Stat owns its change event, whose subscribers (HUD bars and other views) hold
// connections to it, so it is neither copyable nor movable. A holder keeps it as a plain member for
// its whole life and, when it is set up again, refills it in place with Setup(value). Subscribers
// stay connected and hear the new value, and nobody is left pointing at a discarded counter.
//
// Arithmetic saturates at the 32-bit limits: an absurd hit leaves the counter at the lowest value
// instead of wrapping round to a huge positive one.
#include <cstdint>
#include <optional>

#include "engine/object/event.h"

namespace inkfront {

class Stat {
 public:
  // An empty counter: 0 of 0. Give it a ceiling with AddStartValue or Setup.
  Stat() = default;
  // Current and maximum both `value`.
  explicit Stat(std::int32_t value);

  Stat(const Stat&) = delete;
  Stat& operator=(const Stat&) = delete;

  // Makes this a fresh counter of `value` (current and maximum), keeping its subscribers, and
  // raises EventChange with the new value.
  void Setup(std::int32_t value);

  std::int32_t CurrentValue() const { return startValue_; }
  std::int32_t MaxValue() const { return maxValue_; }
  // Moves only the ceiling: the current value stays, even above it, until the next Reset.
  void SetMaxValue(std::int32_t value) { maxValue_ = value; }
  bool IsBroken() const { return startValue_ < 0; }

  // Current value minus `damage`, unclamped below; raises EventChange.
  void InflictDamage(std::int32_t damage);
  // Heals by `value`, or by the whole maximum when absent, capped at the maximum; raises
  // EventChange. With no amount a counter at zero or more ends exactly full, one at -v at max - v.
  void Reset(std::optional<std::int32_t> value = std::nullopt);
  // Raises current value and ceiling together: the counter ends full at current + value. With
  // `isReset` EventChange is raised once with that value; without it nothing is raised.
  void AddStartValue(std::int32_t value, bool isReset);

  // The new current value, after every change made by InflictDamage, Reset, Setup and
  // AddStartValue(…, true).
  ink::Event<std::int32_t> EventChange;

 private:
  void RaiseChange();

  std::int32_t startValue_ = 0;  // the current value
  std::int32_t maxValue_ = 0;
};

}  // namespace inkfront
