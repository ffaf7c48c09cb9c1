/*
 * Keeps one list per searched type, holding matching components with their cast pointers. Find
 * builds a list on first use, Added and Removed keep its contents current, and Moved just marks it
 * unsorted so that the next Find pays for the sort. Bit i of a component's indexLists_ says that
 * lists_[i] holds it, so bits and entries must change together.
 */
#include "engine/object/component_index.h"

#include <algorithm>
#include <utility>

#include "engine/object/game_object.h"

namespace ink {

namespace {
std::size_t PlaceInOwner(const Component* c) {
  const auto& all = c->Owner().Components();
  auto it = std::find_if(all.begin(), all.end(), [c](const auto& p) { return p.get() == c; });
  return static_cast<std::size_t>(it - all.begin());
}
}  // namespace

const std::vector<ComponentIndex::Entry>* ComponentIndex::Find(int typeId, Caster cast,
                                                                const std::vector<std::unique_ptr<GameObject>>& objects) {
  const auto id = static_cast<std::size_t>(typeId);
  if (id >= slotOfType_.size()) slotOfType_.resize(id + 1, 0);
  if (int slot = slotOfType_[id]) {
    List& list = lists_[static_cast<std::size_t>(slot - 1)];
    if (!list.sorted) Sort(list);
    return &list.entries;
  }
  // Each list needs its own bit; past 64 the shift below would be undefined.
  if (lists_.size() >= kMaxLists) return nullptr;
  // The first search for this type: one walk, in the walk's own order.
  const std::uint64_t bit = std::uint64_t{1} << lists_.size();
  List list{cast, {}, true};
  for (const auto& o : objects)
    for (const auto& c : o->Components())
      if (void* t = cast(c.get())) {
        list.entries.push_back({c.get(), t});
        c->indexLists_ |= bit;
      }
  lists_.push_back(std::move(list));
  // Stored after the push, so the first list gets 1 and 0 still means none.
  slotOfType_[id] = static_cast<int>(lists_.size());
  // This points into lists_, so a later Find that adds a list can invalidate it.
  return &lists_.back().entries;
}

void ComponentIndex::Added(Component* c) {
  for (std::size_t i = 0; i < lists_.size(); ++i) {
    List& list = lists_[i];
    void* t = list.cast(c);
    if (!t) continue;
    // A component of the newest object (or of the last one listed) keeps the list in order.
    if (list.sorted && !list.entries.empty() &&
        list.entries.back().component->Owner().worldIndex_ > c->Owner().worldIndex_)
      list.sorted = false;
    list.entries.push_back({c, t});
    c->indexLists_ |= std::uint64_t{1} << i;
  }
}

void ComponentIndex::Removed(Component* c) {
  // Clearing the lowest set bit each round visits just the lists that hold c: bits 1010 give lists
  // 1, then 3.
  for (std::uint64_t bits = c->indexLists_; bits; bits &= bits - 1) {
    auto& entries = lists_[static_cast<std::size_t>(__builtin_ctzll(bits))].entries;
    auto it = std::find_if(entries.begin(), entries.end(), [c](const Entry& e) { return e.component == c; });
    // Erasing keeps the remaining order, so sorted needs no change.
    if (it != entries.end()) entries.erase(it);
  }
  c->indexLists_ = 0;
}

void ComponentIndex::Moved(const GameObject& o) {
  for (const auto& c : o.Components())
    for (std::uint64_t bits = c->indexLists_; bits; bits &= bits - 1)
      lists_[static_cast<std::size_t>(__builtin_ctzll(bits))].sorted = false;
}

void ComponentIndex::Sort(List& list) {
  // Keys are the object's world index, then the place within it, computed once because
  // PlaceInOwner is a linear scan.
  std::vector<std::pair<std::pair<std::size_t, std::size_t>, Entry>> keyed;
  keyed.reserve(list.entries.size());
  for (const Entry& e : list.entries) keyed.push_back({{e.component->Owner().worldIndex_, PlaceInOwner(e.component)}, e});
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < keyed.size(); ++i) list.entries[i] = keyed[i].second;
  list.sorted = true;
}

}  // namespace ink
