#include "engine/render/drawable_roster.h"

#include "engine/render/drawable.h"

namespace ink {

bool DrawableRoster::Listed(const Drawable* d) const {
  // Its slot is checked against this roster's list, so one roster never trusts another's slot.
  return d->rosterSlot_ < list_.size() && list_[d->rosterSlot_] == d;
}

void DrawableRoster::Add(Drawable* d) {
  if (Listed(d)) return;
  d->rosterSlot_ = list_.size();
  list_.push_back(d);
  ++live_;
}

void DrawableRoster::Remove(Drawable* d) {
  if (!Listed(d)) return;
  list_[d->rosterSlot_] = nullptr;
  d->rosterSlot_ = Drawable::kNotListed;
  --live_;
  CompactIfSparse();
}

void DrawableRoster::CompactIfSparse() {
  // Closing the holes when they are half the list keeps each removal O(1) on average.
  if (visiting_ > 0 || list_.size() < 64 || live_ * 2 > list_.size()) return;
  std::size_t kept = 0;
  for (Drawable* d : list_)
    if (d) {
      d->rosterSlot_ = kept;
      list_[kept++] = d;
    }
  list_.resize(kept);
}

}  // namespace ink
