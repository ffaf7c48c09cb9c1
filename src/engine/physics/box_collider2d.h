#pragma once
// An axis-aligned box in the object's own space: size is the full width and height, world units
// before scale.
#include "engine/physics/collider2d.h"

namespace ink {

class BoxCollider2D final : public Collider2D {
 public:
  static void Describe(TypeBuilder<BoxCollider2D>& t) {
    DescribeCommon(t);
    t.Field("size", &BoxCollider2D::size_);
  }
  Vec2 Size() const { return size_.value; }
  void SetSize(Vec2 size);  // negative parts count as zero

 protected:
  void CollectParts(std::vector<ShapePart>& out) const override;

 private:
  NonNegativeSize size_{{1, 1}};
};

}  // namespace ink
