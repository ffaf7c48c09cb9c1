/*
 * Hands out ids for searched types and keeps cast answers in a table indexed by them.
 */
#include "engine/object/component_cast.h"

#include <atomic>

namespace ink {

int TypeCasts::NewTargetId() {
  static std::atomic<int> next{0};
  return next++;
}

TypeCasts::Answer TypeCasts::Learn(int target, bool is) {
  const auto i = static_cast<std::size_t>(target);
  // Skipped ids stay kUnknown until they are asked about.
  if (i >= answers_.size()) answers_.resize(i + 1, kUnknown);
  answers_[i] = is ? kIs : kIsNot;
  return static_cast<Answer>(answers_[i]);
}

}  // namespace ink
