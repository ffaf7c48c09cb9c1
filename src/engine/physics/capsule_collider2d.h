#pragma once
// A capsule: a box with a half circle at each end, built as one box and two circles. size is the
// full width and height (world units before scale); direction says which axis is the long one.
// When the long side is not longer than the short one, it is a single circle.
#include <array>
#include <string_view>
#include <utility>

#include "engine/base/enum_traits.h"
#include "engine/physics/collider2d.h"

namespace ink {

enum class CapsuleDirection { Vertical, Horizontal };

template <>
struct EnumTraits<CapsuleDirection> {
  static constexpr std::array<std::pair<CapsuleDirection, std::string_view>, 2> values{
      {{CapsuleDirection::Vertical, "Vertical"}, {CapsuleDirection::Horizontal, "Horizontal"}}};
};

class CapsuleCollider2D final : public Collider2D {
 public:
  static void Describe(TypeBuilder<CapsuleCollider2D>& t) {
    DescribeCommon(t);
    t.Field("size", &CapsuleCollider2D::size_).Field("direction", &CapsuleCollider2D::direction_);
  }
  Vec2 Size() const { return size_.value; }
  void SetSize(Vec2 size);  // negative parts count as zero
  CapsuleDirection Direction() const { return direction_; }
  void SetDirection(CapsuleDirection direction);

 protected:
  void CollectParts(std::vector<ShapePart>& out) const override;

 private:
  NonNegativeSize size_{{0.5f, 1}};
  CapsuleDirection direction_ = CapsuleDirection::Vertical;
};

}  // namespace ink
