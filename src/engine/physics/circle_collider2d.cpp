/*
 * Keeps the radius at zero or more and describes the collider as a single circle part around its
 * offset.
 */
#include "engine/physics/circle_collider2d.h"

#include <algorithm>

namespace ink {

void CircleCollider2D::SetRadius(float radius) {
  radius_.value = std::max(radius, 0.0f);
  ShapeChanged();
}

void CircleCollider2D::CollectParts(std::vector<ShapePart>& out) const {
  ShapePart circle;
  circle.kind = ShapePart::Kind::Circle;
  circle.center = Offset();
  circle.radius = radius_.value;
  out.push_back(circle);
}

}  // namespace ink
