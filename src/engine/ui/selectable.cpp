#include "engine/ui/selectable.h"

#include <algorithm>

namespace ink {

void Selectable::OnUiPress(const PointerEvent& e) {
  if (IsInteractable()) pressedBy_.push_back(e.pointerId);
}

bool Selectable::Release(int pointerId) {
  auto it = std::find(pressedBy_.begin(), pressedBy_.end(), pointerId);
  if (it == pressedBy_.end()) return false;
  pressedBy_.erase(it);
  return true;
}

void Selectable::OnUiRelease(const PointerEvent& e) {
  // Interactable is checked again: a control disabled while held does not fire.
  if (Release(e.pointerId) && e.over && IsInteractable()) OnClick();
}

void Selectable::OnUiCancel(const PointerEvent& e) { Release(e.pointerId); }

}  // namespace ink
