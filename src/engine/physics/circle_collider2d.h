#pragma once
// A circle; the radius (world units before scale) scales by the larger of the two axis scales.
#include "engine/physics/collider2d.h"

namespace ink {

class CircleCollider2D final : public Collider2D {
 public:
  static void Describe(TypeBuilder<CircleCollider2D>& t) {
    DescribeCommon(t);
    t.Field("radius", &CircleCollider2D::radius_);
  }
  float Radius() const { return radius_.value; }
  void SetRadius(float radius);  // negative counts as zero

 protected:
  void CollectParts(std::vector<ShapePart>& out) const override;

 private:
  NonNegative radius_{0.5f};
};

}  // namespace ink
