/*
 * Hands out authored distances to allies in the order of the calls.
 */
#include "missions/ally_spacing.h"

#include "creatures/ally.h"

namespace inkfront {

bool SpaceAlly(Ally& ally, const std::vector<std::int32_t>& offsets, std::int32_t& counter) {
  const bool slot = counter >= 0 && static_cast<std::size_t>(counter) < offsets.size();
  if (slot) ally.distanceFromThePlayer = static_cast<float>(offsets[static_cast<std::size_t>(counter)]);
  // Advances even without an offset: given two offsets, the third call returns false and leaves
  // counter at 3.
  ++counter;
  return slot;
}

}  // namespace inkfront
