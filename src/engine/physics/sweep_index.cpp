#include "engine/physics/sweep_index.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/physics/collider2d.h"

namespace ink {
namespace {
// Bounds grow by this much (world units) so that a segment grazing a shape's edge is never
// dropped by rounding; the shape's own test decides.
constexpr float kPad = 1e-3f;
}  // namespace

void SweepIndex::Add(Collider2D* c) {
  std::vector<Collider2D*>& list = byLayer_[c->layer_ & 31];
  c->indexSlot_ = static_cast<std::uint32_t>(list.size());
  list.push_back(c);
  Invalidate();
}

void SweepIndex::Remove(Collider2D* c) {
  Unlist(c, c->layer_);
  Invalidate();
}

void SweepIndex::LayerChanged(Collider2D* c, int oldLayer) {
  Unlist(c, oldLayer);
  Add(c);
}

void SweepIndex::Unlist(Collider2D* c, int layer) {
  // Swaps it out: the order of a list is no one's business, a layout sorts what it takes.
  std::vector<Collider2D*>& list = byLayer_[layer & 31];
  Collider2D* last = list.back();
  list[c->indexSlot_] = last;
  last->indexSlot_ = c->indexSlot_;
  list.pop_back();
}

std::size_t SweepIndex::Size() const {
  std::size_t n = 0;
  for (const auto& list : byLayer_) n += list.size();
  return n;
}

void SweepIndex::Build(std::uint32_t layers) {
  narrow_.clear();
  wide_.clear();
  widestNarrow_ = 0;
  builtMask_ = layers;
  for (int layer = 0; layer < 32; ++layer) {
    if ((layers & (1u << layer)) == 0) continue;
    for (Collider2D* c : byLayer_[layer]) {
      const Entry e{BoundsOf(*c), c};
      // A shape placed at NaN meets no ray, and would break the sort's order.
      if (!(e.box.minX <= e.box.maxX && e.box.minY <= e.box.maxY)) continue;
      const float width = e.box.maxX - e.box.minX;
      if (width > kNarrowSpan) {
        wide_.push_back(e);
      } else {
        narrow_.push_back(e);
        widestNarrow_ = std::max(widestNarrow_, width);
      }
    }
  }
  std::sort(narrow_.begin(), narrow_.end(), [](const Entry& a, const Entry& b) {
    return a.box.minX != b.box.minX ? a.box.minX < b.box.minX : a.collider->serial_ < b.collider->serial_;
  });
}

SweepIndex::Box SweepIndex::BoundsOf(const Collider2D& c) {
  const b2Body* body = c.fixtures_.front()->GetBody();
  const bool kept = body->IsEnabled();
  auto bounds = [&](const b2Fixture* f) {
    if (kept) return f->GetAABB(0);
    b2AABB box;
    f->GetShape()->ComputeAABB(&box, body->GetTransform(), 0);
    return box;
  };
  b2AABB box = bounds(c.fixtures_.front());
  for (std::size_t i = 1; i < c.fixtures_.size(); ++i) box.Combine(bounds(c.fixtures_[i]));
  return {box.lowerBound.x - kPad, box.lowerBound.y - kPad, box.upperBound.x + kPad, box.upperBound.y + kPad};
}

bool SweepIndex::Touches(const Box& e, Vec2 from, Vec2 to) {
  // Slab test of the segment against the box.
  float t0 = 0, t1 = 1;
  const float p[2] = {from.x, from.y};
  const float d[2] = {to.x - from.x, to.y - from.y};
  const float lo[2] = {e.minX, e.minY};
  const float hi[2] = {e.maxX, e.maxY};
  for (int axis = 0; axis < 2; ++axis) {
    if (d[axis] == 0) {
      if (p[axis] < lo[axis] || p[axis] > hi[axis]) return false;
      continue;
    }
    float a = (lo[axis] - p[axis]) / d[axis];
    float b = (hi[axis] - p[axis]) / d[axis];
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    if (t0 > t1) return false;
  }
  return true;
}

}  // namespace ink
