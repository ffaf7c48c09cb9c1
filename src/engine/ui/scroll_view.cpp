#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/object/game_object.h"

namespace ink {

Vec2 ScrollView::Overflow() const {
  const auto* viewport = Owner().GetComponent<UiRect>();
  if (!content || !viewport) return {};
  // The viewport's size from its last layout (its anchors may stretch it), else its own size.
  const Vec2 view = viewport->Layout().valid ? viewport->Layout().Size() : viewport->sizeDelta;
  const Vec2 size = content->sizeDelta;
  return {std::max(0.0f, size.x - view.x), std::max(0.0f, size.y - view.y)};
}

void ScrollView::PlaceContent() {
  if (!content) return;
  content->anchorMin = content->anchorMax = content->pivot = {0, 1};
  const Vec2 over = Overflow();
  content->anchoredPosition = {-normalizedPosition_.x * over.x, (1 - normalizedPosition_.y) * over.y};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  position = {mathf::Clamp01(position.x), mathf::Clamp01(position.y)};
  const bool changed = position != normalizedPosition_;
  normalizedPosition_ = position;
  PlaceContent();
  if (changed) onValueChanged(normalizedPosition_);
}

void ScrollView::OnUiDrag(const PointerEvent& e) {
  const auto* viewport = Owner().GetComponent<UiRect>();
  if (!viewport || !viewport->Layout().valid || !IsInteractable()) return;
  auto inverse = viewport->Layout().localToScreen.Inverse();
  if (!inverse) return;
  const Vec2 moved = inverse->ApplyVector(e.delta);  // reference pixels, y up
  const Vec2 over = Overflow();
  Vec2 next = normalizedPosition_;
  // Dragging the content left shows more of its right side; dragging it up shows more of its bottom.
  if (horizontal && over.x > 0) next.x -= moved.x / over.x;
  if (vertical && over.y > 0) next.y -= moved.y / over.y;
  SetNormalizedPosition(next);
}

}  // namespace ink
