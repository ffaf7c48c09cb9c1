#pragma once
// The drawables a render system draws, in the order they were enabled: the draw list breaks ties
// of layer and order by it. A drawable knows its place in the roster, so enabling and disabling one
// (a battle makes and drops thousands of bullets, tracers and flashes a minute) never searches the
// others; a removal leaves a hole that a later compaction closes, keeping the order.
#include <cstddef>
#include <vector>

namespace ink {

class Drawable;

class DrawableRoster {
 public:
  void Add(Drawable* drawable);  // a listed one stays where it is
  void Remove(Drawable* drawable);
  std::size_t Size() const { return live_; }

  // Calls visit(Drawable*) for each, in order. A drawable added meanwhile is visited too; one
  // removed meanwhile is not, if it has not been already.
  template <class Visit>
  void ForEach(Visit&& visit);

 private:
  bool Listed(const Drawable* drawable) const;
  void CompactIfSparse();

  std::vector<Drawable*> list_;  // null where one was removed
  std::size_t live_ = 0;
  int visiting_ = 0;  // no compaction while a walk is on
};

template <class Visit>
void DrawableRoster::ForEach(Visit&& visit) {
  ++visiting_;
  struct Done {
    DrawableRoster* roster;
    ~Done() {
      --roster->visiting_;
      roster->CompactIfSparse();
    }
  } done{this};
  for (std::size_t i = 0; i < list_.size(); ++i)
    if (Drawable* d = list_[i]) visit(d);
}

}  // namespace ink
