#pragma once
// Runs the routines of every component once per frame, after Update.
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/ref.h"
#include "engine/routine/routine.h"

namespace ink {

class Component;
struct Clock;

class RoutineRunner {
 public:
  void Start(Component* owner, std::string name, Routine routine);
  void Stop(const Component* owner, std::string_view name);
  void StopAll(const Component* owner);
  bool IsRunning(const Component* owner, std::string_view name) const;
  std::size_t Count() const;
  // Resumes every routine whose wait is over. Routines started during this pass wait for the
  // next frame.
  void Resume(const Clock& clock);
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    Ref<Component> owner;
    const Component* ownerKey;
    std::string name;
    Routine routine;
    bool stopped = false;
  };
  static bool Advance(Routine::Handle h, const Clock& clock);

  std::vector<Entry> entries_;
  bool resuming_ = false;
};

}  // namespace ink
