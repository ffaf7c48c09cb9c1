/*
 * Collects finger events in records between frames and publishes them as a list of touches when
 * Commit runs. Begin, Move, End and CancelAll change only records_; readers of frame_ see nothing
 * of it until Commit, which gives each record one phase and erases it one commit after its last
 * phase was reported.
 */
#include "engine/input/touch_tracker.h"

#include <algorithm>

namespace ink {

TouchTracker::Record* TouchTracker::Live(std::int64_t id) {
  for (auto& r : records_)
    if (r.touch.id == id && !r.ended && !r.cancelled) return &r;
  return nullptr;
}

bool TouchTracker::AnyLive() const {
  return std::any_of(records_.begin(), records_.end(), [](const Record& r) { return !r.ended && !r.cancelled; });
}

void TouchTracker::Begin(std::int64_t id, Vec2 position) {
  // A finger id reused before its lift reached us: close the old touch rather than merge the two.
  if (Record* old = Live(id)) old->ended = true;
  Record r;
  r.touch.id = id;
  // Asked before the push, or the new record would count itself and no touch could be primary.
  r.touch.primary = !AnyLive();
  r.live = r.landed = position;
  records_.push_back(r);
}

void TouchTracker::Move(std::int64_t id, Vec2 position) {
  if (Record* r = Live(id)) {
    r->live = position;
    r->moved = true;
  }
}

void TouchTracker::End(std::int64_t id, Vec2 position) {
  if (Record* r = Live(id)) {
    r->live = position;
    r->ended = true;
  }
}

void TouchTracker::CancelAll() {
  for (auto& r : records_)
    if (!r.ended) r.cancelled = true;
}

void TouchTracker::Commit() {
  std::erase_if(records_, [](const Record& r) { return r.gone; });
  frame_.clear();
  for (auto& r : records_) {
    Touch& t = r.touch;
    // Began goes first, so a tap that landed and lifted between two commits shows Began now and
    // Ended at the next.
    if (r.began) {
      t.phase = TouchPhase::Began;
      t.position = r.reported = r.landed;
      r.began = false;
    } else if (r.cancelled) {
      t.phase = TouchPhase::Cancelled;
      r.gone = true;
    } else if (r.ended) {
      t.phase = TouchPhase::Ended;
      r.gone = true;
    } else {
      t.phase = r.moved ? TouchPhase::Moved : TouchPhase::Stationary;
    }
    if (t.phase != TouchPhase::Began) t.position = r.live;
    // A finger that landed and moved before its first frame reports the move on its next frame.
    r.moved = t.phase == TouchPhase::Began && r.live != r.landed;
    // Landing at x 10 and moving to 14 before the commit gives Began at 10 with delta 0, then
    // Moved at 14 with delta 4.
    t.deltaPosition = t.position - r.reported;
    r.reported = t.position;
    frame_.push_back(t);
  }
}

const Touch* TouchTracker::Primary() const {
  for (auto it = frame_.rbegin(); it != frame_.rend(); ++it)
    if (it->primary) return &*it;
  return nullptr;
}

bool TouchTracker::PrimaryIn(TouchPhase phase) const {
  // Scans the whole frame, since one primary touch may be Ended while the next is Began.
  return std::any_of(frame_.begin(), frame_.end(), [phase](const Touch& t) { return t.primary && t.phase == phase; });
}

}  // namespace ink
