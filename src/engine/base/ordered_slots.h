#pragma once
// A list that keeps the order its members joined in, where joining and leaving cost O(1): each
// member keeps its own place in the list (a std::size_t member of T named by Slot), a leaver leaves
// a hole, and the holes are closed, order kept, once they are half the list and no walk is on.
// The world's drawables, bodies and continuous colliders come and go by the thousand in a battle
// (every bullet, tracer and flash), and their order decides ties downstream (draw order, the order
// of contact events), so neither a search per removal nor a swap with the last will do.
#include <cstddef>
#include <vector>

namespace ink {

template <class T, std::size_t T::*Slot>
class OrderedSlots {
 public:
  void Add(T* member) {
    if (Listed(member)) return;  // stays where it is
    member->*Slot = list_.size();
    list_.push_back(member);
    ++live_;
  }
  void Remove(T* member) {
    if (!Listed(member)) return;
    list_[member->*Slot] = nullptr;
    --live_;
    CompactIfSparse();
  }
  std::size_t Size() const { return live_; }

  // Calls visit(T*) for each, in order. A member added meanwhile is visited too; one removed
  // meanwhile is not, if it has not been already. No guard object: in the web build a scope with a
  // destructor sends every call in it through the exception trampolines; a visit that throws only
  // leaves the holes unclosed, never the list wrong.
  template <class Visit>
  void ForEach(Visit&& visit) {
    ++walks_;
    for (std::size_t i = 0; i < list_.size(); ++i)
      if (T* member = list_[i]) visit(member);
    --walks_;
    CompactIfSparse();
  }

 private:
  // The slot is checked against this list, so a member's slot from another list is never trusted.
  bool Listed(const T* member) const { return member->*Slot < list_.size() && list_[member->*Slot] == member; }
  void CompactIfSparse() {
    if (walks_ > 0 || list_.size() < 64 || live_ * 2 > list_.size()) return;
    std::size_t kept = 0;
    for (T* member : list_)
      if (member) {
        member->*Slot = kept;
        list_[kept++] = member;
      }
    list_.resize(kept);
  }

  std::vector<T*> list_;  // null where one left
  std::size_t live_ = 0;
  int walks_ = 0;
};

}  // namespace ink
