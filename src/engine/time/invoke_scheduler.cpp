/*
 * Schedule appends to entries_, and RunDue moves the due entries into running_ before calling any
 * of them, so a called method may schedule more without disturbing the batch. Cancel only marks
 * entries, in both lists; RunDue skips or erases the marked ones later.
 */
#include "engine/time/invoke_scheduler.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/object/component.h"
#include "engine/time/clock.h"

namespace ink {

// The raw pointer is kept beside the Ref as a key for comparisons; calls go through the Ref.
void InvokeScheduler::Schedule(Component* target, std::string method, double due, float repeatSeconds) {
  entries_.push_back({Ref<Component>(target), target, std::move(method), due, repeatSeconds, sequence_++});
}

// Looks at entries_ only, so a call already taken into the running batch no longer counts as
// pending.
bool InvokeScheduler::IsPending(const Component* target, std::string_view method) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return !e.cancelled && e.key == target && e.method == method && e.target;
  });
}

bool InvokeScheduler::IsPending(const Component* target) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return !e.cancelled && e.key == target && e.target; });
}

void InvokeScheduler::Cancel(const Component* target, std::string_view method) {
  for (auto* list : {&entries_, &running_})
    for (auto& e : *list)
      if (e.key == target && e.method == method) e.cancelled = true;
}

void InvokeScheduler::Cancel(const Component* target) {
  for (auto* list : {&entries_, &running_})
    for (auto& e : *list)
      if (e.key == target) e.cancelled = true;
}

void InvokeScheduler::RunDue(const Clock& clock) {
  std::erase_if(entries_, [](const Entry& e) { return e.cancelled || !e.target; });
  // Collect what is due first: a call may schedule or cancel others.
  std::vector<Entry>& due = running_;
  due.clear();
  for (auto& e : entries_)
    if (e.due <= clock.time) {
      due.push_back(e);
      due.back().cancelled = false;
      // Marks the original so that the erase after the sort drops it; the copy in the batch stays
      // live.
      e.cancelled = true;
    }
  // Calls due at the same time run in the order they were scheduled.
  std::stable_sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
    return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
  });
  std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
  for (std::size_t i = 0; i < due.size(); ++i) {
    // Tested at each turn, since an earlier call in the batch may have cancelled this one or
    // destroyed its target.
    if (due[i].cancelled) continue;
    Component* c = due[i].target.Get();
    if (!c) continue;
    std::string method = due[i].method;
    // Queued before the call, so the method can cancel its own repetition. The next time counts
    // from the due time, not from the clock, so delays do not add up: due at 1.0 with a repeat of
    // 0.5 and run at 1.2, it is next due at 1.5.
    if (due[i].repeat > 0) Schedule(c, method, due[i].due + due[i].repeat, due[i].repeat);
    if (!c->CallMethod(method)) Log::Error("Invoke: no method '" + method + "' on " + c->TypeName());
  }
  due.clear();
}

}  // namespace ink
