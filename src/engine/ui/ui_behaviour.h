#pragma once
// UiBehaviour: a UI component that takes pointer presses. The UI system gives a press to the
// nearest UiBehaviour on or above the topmost object hit, then sends that one pointer's moves and
// its release to the same behaviour until the pointer lifts, wherever it goes. Each pointer id
// (mouse, each finger) is tracked on its own.
#include "engine/base/math.h"
#include "engine/object/component.h"

namespace ink {

struct PointerEvent {
  int pointerId = 0;
  Vec2 position;       // window pixels
  Vec2 pressPosition;  // where this pointer went down
  Vec2 delta;          // since the last event of this pointer
  bool over = false;   // the pointer is over the behaviour's own rectangle
};

class UiBehaviour : public Component {
 public:
  // Whether presses do anything: the behaviour's own flag and every CanvasGroup above it. A
  // behaviour that is not interactable still takes the press (nothing under it sees it).
  bool IsInteractable() const;
  virtual bool Interactable() const { return true; }

  virtual void OnUiPress(const PointerEvent&) {}
  virtual void OnUiDrag(const PointerEvent&) {}
  virtual void OnUiRelease(const PointerEvent&) {}
  // The press was handed to a dragging behaviour above (a scroll view): forget it, no release follows.
  virtual void OnUiCancel(const PointerEvent&) {}
  // Whether this behaviour moves with a drag; a press on one that does not (a button inside a
  // scroll view) passes to the nearest dragging ancestor once the pointer moves far enough.
  virtual bool Drags() const { return false; }
};

}  // namespace ink
