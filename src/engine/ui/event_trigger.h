#pragma once
// EventTrigger: runs handlers when a pointer presses or lifts on its object, in the order the
// entries were added. Handlers are code (the game adds them at start-up); no fields are saved.
#include <functional>
#include <vector>

#include "engine/base/enum_traits.h"
#include "engine/object/registry.h"
#include "engine/ui/ui_behaviour.h"

namespace ink {

enum class EventTriggerType { PointerDown, PointerUp };

class EventTrigger : public UiBehaviour {
 public:
  using Handler = std::function<void(const PointerEvent&)>;
  struct Entry {
    EventTriggerType type;
    Handler handler;
  };

  void AddEntry(EventTriggerType type, Handler handler) { entries_.push_back({type, std::move(handler)}); }
  const std::vector<Entry>& Entries() const { return entries_; }
  void ClearEntries() { entries_.clear(); }

  void OnUiPress(const PointerEvent& e) override { Run(EventTriggerType::PointerDown, e); }
  void OnUiRelease(const PointerEvent& e) override { Run(EventTriggerType::PointerUp, e); }

 private:
  void Run(EventTriggerType type, const PointerEvent& e);
  std::vector<Entry> entries_;
};

}  // namespace ink
