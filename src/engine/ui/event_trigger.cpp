#include "engine/ui/event_trigger.h"

namespace ink {

void EventTrigger::Run(EventTriggerType type, const PointerEvent& e) {
  if (!IsInteractable()) return;
  // By index: a handler may add entries; those run from the next event on.
  const std::size_t n = entries_.size();
  for (std::size_t i = 0; i < n && i < entries_.size(); ++i)
    if (entries_[i].type == type && entries_[i].handler) entries_[i].handler(e);
}

}  // namespace ink
