/*
 * Answers nearest-creature questions from lists kept per tag and sorted by x. Nearest calls
 * Refresh, which rebuilds the lists when the frame count has changed, and then searches the lists
 * of the requested tags. Positions come from that rebuild, while each candidate's reference is
 * resolved again when it is considered.
 */
#include "creatures/creature_roster.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "creatures/creature.h"

namespace inkfront {

CreatureRoster& CreatureRoster::Of(ink::World& world) {
  if (auto* roster = world.GetSystem<CreatureRoster>()) return *roster;
  return *world.AddSystem(std::make_unique<CreatureRoster>(world));
}

void CreatureRoster::Refresh() {
  if (frame_ == world_.GetClock().frameCount) return;
  frame_ = world_.GetClock().frameCount;
  for (auto& [tag, side] : sides_) side.clear();
  std::size_t order = 0;
  for (Creature* c : world_.FindObjectsOfType<Creature>()) {
    auto it = sides_.find(c->Owner().Tag());
    if (it == sides_.end()) it = sides_.emplace(c->Owner().Tag(), std::vector<Entry>{}).first;
    it->second.push_back({c->GetTransform().Position().x, order++, c});
  }
  // The order breaks ties because std::sort may otherwise leave creatures with equal x in any
  // sequence.
  for (auto& [tag, side] : sides_)
    std::sort(side.begin(), side.end(), [](const Entry& a, const Entry& b) { return a.x < b.x || (a.x == b.x && a.order < b.order); });
}

Creature* CreatureRoster::Nearest(float x, const std::vector<std::string>& tags,
                                  const std::function<bool(const Creature&)>& accept) {
  Refresh();
  Creature* best = nullptr;
  float bestDistance = 1e9f;
  std::size_t bestOrder = 0;
  auto consider = [&](const Entry& e) {
    const float d = std::fabs(e.x - x);
    // Distance is tested first, so accept runs only for creatures that could replace the best one.
    if (d > bestDistance || (d == bestDistance && best && e.order > bestOrder)) return;
    Creature* c = e.creature.Get();
    if (!c || !accept(*c)) return;
    best = c;
    bestDistance = d;
    bestOrder = e.order;
  };
  for (const std::string& tag : tags) {
    auto found = sides_.find(tag);
    if (found == sides_.end()) continue;
    const std::vector<Entry>& side = found->second;
    // Walk outwards from x on both sides until every further creature is farther than the best.
    const auto split = std::lower_bound(side.begin(), side.end(), x, [](const Entry& e, float v) { return e.x < v; });
    // The bound includes equality so that equally distant creatures still reach the tie-break. For
    // x 10 and creatures at 4, 9 and 13, the walk takes 13 (distance 3), then 9 (distance 1), and
    // stops before 4. The best distance carries over to the next tag and shortens its walk.
    for (auto it = split; it != side.end() && it->x - x <= bestDistance; ++it) consider(*it);
    for (auto it = split; it != side.begin() && x - std::prev(it)->x <= bestDistance;) consider(*--it);
  }
  return best;
}

}  // namespace inkfront
