/*
 * Places a rectangle inside its parent, then answers hit tests and screen bounds from the result.
 * Compute reads the parent's finished layout, so parents must be laid out before children. Hit
 * tests take the pixel back through the inverse transform, which keeps them exact for rotated
 * rectangles.
 */
#include "engine/ui/ui_rect.h"

#include <algorithm>

#include "engine/object/game_object.h"

namespace ink {

std::optional<Vec2> UiLayout::ToLocal(Vec2 screenPx) const {
  auto inverse = localToScreen.Inverse();
  if (!inverse) return std::nullopt;
  return inverse->Apply(screenPx);
}

bool UiLayout::Contains(Vec2 screenPx) const {
  if (!valid) return false;
  auto p = ToLocal(screenPx);
  return p && p->x >= min.x && p->x <= max.x && p->y >= min.y && p->y <= max.y;
}

// All four corners are needed: rotation or the flip from y up to y down can make any of them the
// extreme one.
ScreenRect UiLayout::Bounds() const {
  const Vec2 corners[4] = {localToScreen.Apply(min), localToScreen.Apply({max.x, min.y}),
                           localToScreen.Apply(max), localToScreen.Apply({min.x, max.y})};
  Vec2 lo = corners[0], hi = corners[0];
  for (Vec2 c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Horizontally, with a parent from 0 to 1920, anchors 0 and 1, sizeDelta -40 and pivot 0.5, size
// is 1880, the pivot lands at 960, and the rectangle runs from -940 to 940 around it.
UiLayout UiRect::Compute(const UiLayout& parent) const {
  const Vec2 span = parent.Size();
  const Vec2 lo = parent.min + Vec2{span.x * anchorMin.x, span.y * anchorMin.y};
  const Vec2 hi = parent.min + Vec2{span.x * anchorMax.x, span.y * anchorMax.y};
  const Vec2 size = (hi - lo) + sizeDelta;
  const Vec2 pivotAt = lo + Vec2{(hi.x - lo.x) * pivot.x, (hi.y - lo.y) * pivot.y} + anchoredPosition;

  const Transform& t = GetTransform();
  const Vec3 s = t.LocalScale();
  UiLayout out;
  out.localToScreen = parent.localToScreen * Affine2::TRS(pivotAt, t.LocalEulerAngles().z, {s.x, s.y});
  out.min = {-pivot.x * size.x, -pivot.y * size.y};
  out.max = {(1 - pivot.x) * size.x, (1 - pivot.y) * size.y};
  out.valid = true;
  return out;
}

}  // namespace ink
