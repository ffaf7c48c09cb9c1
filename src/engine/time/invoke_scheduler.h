#pragma once
// Delayed calls of a component's own operations by name (see ComponentType::methods).
// Due calls run once per frame after Update, in the order they fall due.
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/ref.h"

namespace ink {

class Component;
struct Clock;

class InvokeScheduler {
 public:
  void Schedule(Component* target, std::string method, double due, float repeatSeconds);
  bool IsPending(const Component* target, std::string_view method) const;
  bool IsPending(const Component* target) const;
  void Cancel(const Component* target, std::string_view method);
  void Cancel(const Component* target);
  // Runs the calls due at the clock's game time.
  void RunDue(const Clock& clock);
  std::size_t Count() const { return entries_.size(); }

 private:
  struct Entry {
    Ref<Component> target;
    const Component* key;
    std::string method;
    double due;
    float repeat;
    unsigned long long sequence;
    bool cancelled = false;
  };
  std::vector<Entry> entries_;
  std::vector<Entry> running_;  // the batch being called, so a call can cancel a later one
  unsigned long long sequence_ = 0;
};

}  // namespace ink
