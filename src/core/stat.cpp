#include "core/stat.h"

#include <algorithm>
#include <limits>

namespace inkfront {

namespace {

std::int32_t Saturate(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

Stat::Stat(std::int32_t value) { Setup(value); }

void Stat::Setup(std::int32_t value) {
  startValue_ = value;
  maxValue_ = value;
  RaiseChange();
}

void Stat::InflictDamage(std::int32_t damage) {
  startValue_ = Saturate(std::int64_t{startValue_} - damage);
  RaiseChange();
}

void Stat::Reset(std::optional<std::int32_t> value) {
  const std::int64_t amount = value.value_or(maxValue_);
  startValue_ = Saturate(std::min(std::int64_t{startValue_} + amount, std::int64_t{maxValue_}));
  RaiseChange();
}

void Stat::AddStartValue(std::int32_t value, bool isReset) {
  // Refilling with the new value is a no-op on a counter that is already full at its new ceiling,
  // so only the notification is left to do. (A literal refill of a negative sum would double it and
  // leave the counter below its own maximum, which is not "full".)
  startValue_ = Saturate(std::int64_t{startValue_} + value);
  maxValue_ = startValue_;
  if (isReset) RaiseChange();
}

void Stat::RaiseChange() {
  // Raising an event nobody listens to costs one empty loop, so no separate listener check.
  EventChange(startValue_);
}

}  // namespace inkfront
