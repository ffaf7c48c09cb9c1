#pragma once
// Internal to the physics module: the colliders a continuous mover's step segment could cross, or a
// swept mover could end a step in.
//
// Box2D's tree also holds every creature body, sight, shell and the movers' own stretched boxes, so
// a segment walked through it visits a hundred nodes in a crowd. This index keeps the live colliders
// by layer and, once a step, lays out the bounds of those on the layers movers meet: the narrow
// ones sorted by their left edge (the game is side-view, a step's segment is short), the few wider
// than kNarrowSpan (floors, crates, cars) apart. A query then scans only the narrow ones that start
// within a span of the segment.
//
// The bounds are the fixtures' own, as Box2D last synchronised them (a swept mover's, outside
// Box2D's tree, from its shapes where it stands), so they hold the shapes where a ray cast or an
// overlap test meets them; a query only narrows the candidates, the shapes decide.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/base/math.h"

namespace ink {

class Collider2D;

class SweepIndex {
 public:
  // Colliders wider than this (world units) are listed apart from the sorted ones: a soldier's hit
  // areas, turned any way, stay under it; crates, cars and floors go over.
  static constexpr float kNarrowSpan = 1.0f;

  // A collider with fixtures in the world; called when they are made, dropped and when its layer
  // changes. Each drops what was laid out.
  void Add(Collider2D* collider);
  void Remove(Collider2D* collider);
  void LayerChanged(Collider2D* collider, int oldLayer);

  // Forgets the layout: bodies have moved. The next query lays it out again.
  void Invalidate() { builtMask_ = 0; }

  struct Box {
    float minX, minY, maxX, maxY;
    bool Overlaps(const Box& o) const { return minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY; }
  };
  // Whether the segment from `from` to `to` touches the box.
  static bool Touches(const Box& box, Vec2 from, Vec2 to);
  // A live collider's bounds: its fixtures' own where Box2D keeps them, else (a swept mover's)
  // its shapes' where its body is now.
  static Box BoundsOf(const Collider2D& collider);

  // Calls visit(Collider2D*, const Box& bounds) for every collider on a layer in `layers` whose
  // bounds the segment from `from` to `to` touches, each once, in no promised order.
  template <class Visit>
  void Query(Vec2 from, Vec2 to, std::uint32_t layers, Visit&& visit);
  // The same for every collider whose bounds overlap `box`.
  template <class Visit>
  void Query(const Box& box, std::uint32_t layers, Visit&& visit);

  std::size_t Size() const;

 private:
  struct Entry {
    Box box;
    Collider2D* collider;
  };
  void Unlist(Collider2D* collider, int layer);
  void Build(std::uint32_t layers);
  // Offers every entry that may overlap [lo, hi] along x to `offer`.
  template <class Offer>
  void Scan(float lo, float hi, std::uint32_t layers, Offer&& offer);

  std::vector<Collider2D*> byLayer_[32];
  std::vector<Entry> narrow_;  // by minX, then by the colliders' joining order
  std::vector<Entry> wide_;
  float widestNarrow_ = 0;
  std::uint32_t builtMask_ = 0;  // layers laid out; 0 when nothing is
};

template <class Offer>
void SweepIndex::Scan(float lo, float hi, std::uint32_t layers, Offer&& offer) {
  if (layers == 0) return;
  if ((layers & ~builtMask_) != 0) Build(layers | builtMask_);
  // The first narrow entry that could reach lo starts no further left than lo - widestNarrow_.
  const float start = lo - widestNarrow_;
  std::size_t first = 0, count = narrow_.size();
  while (count > 0) {
    const std::size_t half = count / 2;
    if (narrow_[first + half].box.minX < start) {
      first += half + 1;
      count -= half + 1;
    } else {
      count = half;
    }
  }
  for (std::size_t i = first; i < narrow_.size() && narrow_[i].box.minX <= hi; ++i)
    if (narrow_[i].box.maxX >= lo) offer(narrow_[i]);
  for (const Entry& e : wide_)
    if (e.box.minX <= hi && e.box.maxX >= lo) offer(e);
}

template <class Visit>
void SweepIndex::Query(Vec2 from, Vec2 to, std::uint32_t layers, Visit&& visit) {
  Scan(std::min(from.x, to.x), std::max(from.x, to.x), layers, [&](const Entry& e) {
    if (Touches(e.box, from, to)) visit(e.collider, e.box);
  });
}

template <class Visit>
void SweepIndex::Query(const Box& box, std::uint32_t layers, Visit&& visit) {
  Scan(box.minX, box.maxX, layers, [&](const Entry& e) {
    if (e.box.Overlaps(box)) visit(e.collider, e.box);
  });
}

}  // namespace ink
