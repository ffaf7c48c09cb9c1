#pragma once
// Button: raises onClick when a pointer that pressed it lifts over it, if it is interactable then.
#include "engine/object/event.h"
#include "engine/object/registry.h"
#include "engine/ui/selectable.h"

namespace ink {

class Button : public Selectable {
 public:
  static void Describe(TypeBuilder<Button>& t) { t.Field("interactable", &Button::interactable); }

  Event<> onClick;
  // The handle removes the listener (RemoveListener, or Disconnect on it).
  Connection AddListener(std::function<void()> handler) { return onClick.Subscribe(std::move(handler)); }
  static void RemoveListener(Connection& handle) { handle.Disconnect(); }

 protected:
  void OnClick() override { onClick(); }
};

}  // namespace ink
