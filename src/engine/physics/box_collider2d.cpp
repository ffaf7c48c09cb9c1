/*
 * Keeps the size at zero or more and describes the box by half extents: size (2, 1) gives (1,
 * 0.5).
 */
#include "engine/physics/box_collider2d.h"

#include <algorithm>

namespace ink {

void BoxCollider2D::SetSize(Vec2 size) {
  size_.value = {std::max(size.x, 0.0f), std::max(size.y, 0.0f)};
  ShapeChanged();
}

void BoxCollider2D::CollectParts(std::vector<ShapePart>& out) const {
  ShapePart box;
  box.kind = ShapePart::Kind::Box;
  box.center = Offset();
  box.halfExtents = size_.value * 0.5f;
  out.push_back(box);
}

}  // namespace ink
