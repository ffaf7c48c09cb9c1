#pragma once
// The spacing rule of missions with allies: the k-th ally to become active walks at the k-th
// authored offset from whom it follows. An ally beyond the authored offsets keeps its template's
// own (validate reports the shortfall where the mission can count its allies).
#include <cstdint>
#include <vector>

namespace inkfront {

class Ally;

// Gives `ally` the offset of slot `counter`, then moves `counter` on. False when the slot has no
// offset and the ally keeps its own.
bool SpaceAlly(Ally& ally, const std::vector<std::int32_t>& offsets, std::int32_t& counter);

}  // namespace inkfront
