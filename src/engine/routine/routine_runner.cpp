/*
 * Holds the started routines and, on each Resume, steps those whose wait is over. Resume drops
 * routines whose owner is gone or inactive and hands the others to Advance, which follows a chain
 * of awaited routines down to the innermost wait. Ending a routine only sets its stopped flag;
 * entries are erased after the loop, so indices stay valid while routines call Start or Stop. The
 * functions at the top stamp new waits from the current world's clock, so Resume must be given
 * that same clock.
 */
#include "engine/routine/routine_runner.h"

#include <exception>

#include "engine/base/log.h"
#include "engine/object/component.h"
#include "engine/object/world.h"

namespace ink {

namespace routine_detail {
long long CurrentFrame() { return World::Current() ? World::Current()->GetClock().frameCount : 0; }
double CurrentGameTime() { return World::Current() ? World::Current()->GetClock().time : 0; }
double CurrentRealTime() { return World::Current() ? World::Current()->GetClock().unscaledTime : 0; }
}  // namespace routine_detail

void RoutineRunner::Start(Component* owner, std::string name, Routine routine) {
  // Done is also true for an empty Routine, which has no promise to read, hence the Valid test.
  if (routine.Done()) {  // it finished within its first step
    if (routine.Valid() && routine.GetHandle().promise().error) {
      try {
        std::rethrow_exception(routine.GetHandle().promise().error);
      } catch (const std::exception& ex) {
        Log::Error("routine '" + name + "' failed: " + ex.what());
      }
    }
    return;
  }
  // The raw pointer is only compared, as a key for Stop and IsRunning; the Ref tells Resume
  // whether the component still exists.
  entries_.push_back({Ref<Component>(owner), owner, std::move(name), std::move(routine)});
}

void RoutineRunner::Stop(const Component* owner, std::string_view name) {
  // Flags every entry of that name, since Start accepts duplicates. Erasing here could destroy the
  // frame of the very routine that is calling.
  for (auto& e : entries_)
    if (e.ownerKey == owner && e.name == name) e.stopped = true;
}

void RoutineRunner::StopAll(const Component* owner) {
  for (auto& e : entries_)
    if (e.ownerKey == owner) e.stopped = true;
}

bool RoutineRunner::IsRunning(const Component* owner, std::string_view name) const {
  for (const auto& e : entries_)
    if (!e.stopped && e.ownerKey == owner && e.name == name && !e.routine.Done()) return true;
  return false;
}

std::size_t RoutineRunner::Count() const {
  std::size_t n = 0;
  for (const auto& e : entries_) n += !e.stopped && !e.routine.Done();
  return n;
}

// True when the routine behind h has run to its end.
bool RoutineRunner::Advance(Routine::Handle h, const Clock& clock) {
  if (h.done()) return true;
  RoutineWait& w = h.promise().wait;
  if (w.kind == WaitKind::Child) {
    // The child must end first; its caller then goes on within the same pass.
    auto child = Routine::Handle::from_address(w.child.address());
    if (!Advance(child, clock)) return false;
  } else {
    // A wait of 0 seconds begun in frame 10 ends in frame 11 at the earliest.
    if (clock.frameCount <= w.frame) return false;
    switch (w.kind) {
      case WaitKind::GameSeconds:
        if (clock.time < w.deadline) return false;
        break;
      case WaitKind::RealSeconds:
        if (clock.unscaledTime < w.deadline) return false;
        break;
      case WaitKind::Condition:
        // WaitUntil (invert false) stays while the condition gives false, WaitWhile (invert true)
        // while it gives true.
        if (w.condition && w.condition() == w.invert) return false;
        break;
      default:
        break;
    }
  }
  // Cleared before resuming, because the routine arms its next wait in this same object; clearing
  // afterwards would wipe that wait.
  w = RoutineWait{};
  h.resume();
  // A child's exception passes up through each Advance to Resume, which logs it and ends the whole
  // entry.
  if (h.promise().error) std::rethrow_exception(std::exchange(h.promise().error, nullptr));
  return h.done();
}

void RoutineRunner::Resume(const Clock& clock) {
  if (resuming_) return;
  resuming_ = true;
  const std::size_t n = entries_.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Entries may be appended while a routine runs: index, never hold a reference across resume.
    if (entries_[i].stopped) continue;
    Component* owner = entries_[i].owner.Get();
    // An inactive owner ends its routines for good; they do not pick up again on reactivation.
    if (!owner || owner->OwnerPtr() == nullptr || !owner->Owner().ActiveInHierarchy()) {
      entries_[i].stopped = true;
      continue;
    }
    Routine::Handle h = entries_[i].routine.GetHandle();
    try {
      if (Advance(h, clock)) entries_[i].stopped = true;
    } catch (const std::exception& ex) {
      Log::Error("routine '" + entries_[i].name + "' failed: " + ex.what());
      entries_[i].stopped = true;
    }
  }
  std::erase_if(entries_, [](const Entry& e) { return e.stopped; });
  resuming_ = false;
}

}  // namespace ink
