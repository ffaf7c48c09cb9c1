/*
 * Describes a capsule to Collider2D as a box between two circles, or as one circle when there is
 * no straight part, and has the shape rebuilt when size or direction changes.
 */
#include "engine/physics/capsule_collider2d.h"

#include <algorithm>

namespace ink {

void CapsuleCollider2D::SetSize(Vec2 size) {
  size_.value = {std::max(size.x, 0.0f), std::max(size.y, 0.0f)};
  ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection direction) {
  direction_ = direction;
  ShapeChanged();
}

void CapsuleCollider2D::CollectParts(std::vector<ShapePart>& out) const {
  const bool vertical = direction_ == CapsuleDirection::Vertical;
  const float along = vertical ? size_.value.y : size_.value.x;
  const float across = vertical ? size_.value.x : size_.value.y;
  const float radius = across * 0.5f;
  // For a vertical size of (0.5, 1), radius is 0.25 and halfStraight 0.25: the caps sit 0.25 above
  // and below the centre and reach 0.5, half the height.
  const float halfStraight = along * 0.5f - radius;  // centre to each cap's centre
  const Vec2 axis = vertical ? Vec2{0, 1} : Vec2{1, 0};

  ShapePart cap;
  cap.kind = ShapePart::Kind::Circle;
  // The radius follows the scale of the short axis, as the box's width does, so caps and box still
  // meet under uneven scale.
  cap.radiusScale = vertical ? ShapePart::RadiusScale::X : ShapePart::RadiusScale::Y;
  cap.radius = radius;
  if (halfStraight <= 0) {
    cap.center = Offset();
    cap.radius = std::min(along, across) * 0.5f;
    cap.radiusScale = ShapePart::RadiusScale::Larger;
    out.push_back(cap);
    return;
  }
  ShapePart middle;
  middle.kind = ShapePart::Kind::Box;
  middle.center = Offset();
  middle.halfExtents = vertical ? Vec2{radius, halfStraight} : Vec2{halfStraight, radius};
  out.push_back(middle);
  cap.center = Offset() + axis * halfStraight;
  out.push_back(cap);
  cap.center = Offset() - axis * halfStraight;
  out.push_back(cap);
}

}  // namespace ink
