/*
 * Turns polygons, circles, rings and stroked paths into index triangles and outline loops appended
 * to one SpriteMesh. Shape methods add points through Vertex, which shifts them by the pivot and
 * grows the bounds, then add triangles and hand their border to Loop. Outer borders run
 * counter-clockwise and holes clockwise, so the filled side is on the left of a loop. Calls belong
 * between BeginShape and EndShape, which find a shape's ranges from the array sizes before and
 * after. Curves take their point count from CircleSegments and the builder's tolerance.
 */
#include "engine/render/tessellator.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

namespace ink::tess {
namespace {
constexpr float kMiterLimit = 4.0f;  // miter length over half width before a join turns bevel

Vec2 Left(Vec2 d) { return {-d.y, d.x}; }

Vec2 Rotate(Vec2 v, float radians) {
  const float c = std::cos(radians), s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Twice the area of triangle o, a, b, positive when b lies left of the line from o to a. Widening
// to double before subtracting keeps the sign dependable for nearly collinear points.
double Cross2(Vec2 o, Vec2 a, Vec2 b) {
  return (static_cast<double>(a.x) - o.x) * (static_cast<double>(b.y) - o.y) -
         (static_cast<double>(a.y) - o.y) * (static_cast<double>(b.x) - o.x);
}

// Consecutive duplicates (and, for closed outlines, a last point repeating the first) removed.
std::vector<Vec2> Deduplicated(std::span<const Vec2> points, bool closed) {
  std::vector<Vec2> out;
  out.reserve(points.size());
  // The limit applies to squared length, so points within 1e-7 of the last kept one merge.
  // Comparing with the last kept point, not the previous input, lets a run of tiny steps still add
  // up to a new point.
  for (Vec2 p : points)
    if (out.empty() || (p - out.back()).LengthSquared() > 1e-14f) out.push_back(p);
  if (closed)
    while (out.size() > 1 && (out.back() - out.front()).LengthSquared() <= 1e-14f) out.pop_back();
  return out;
}

bool PointInTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {  // counter-clockwise a, b, c; edges count
  return Cross2(a, b, p) >= 0 && Cross2(b, c, p) >= 0 && Cross2(c, a, p) >= 0;
}
}  // namespace

// Shoelace sum over the edges, wrapping from the last point to the first: the unit square taken
// counter-clockwise gives 2, and an empty span gives 0.
double SignedArea2(std::span<const Vec2> points) {
  double sum = 0;
  for (std::size_t i = 0, n = points.size(); i < n; ++i) {
    const Vec2 a = points[i], b = points[(i + 1) % n];
    sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return sum;
}

// Clips ears off a ring of point indices until three remain. The ring is reversed for clockwise
// input, so the convexity test has one sign to check and ears come out counter-clockwise for
// either winding.
std::vector<int> TriangulatePolygon(std::span<const Vec2> points) {
  std::vector<int> out;
  if (points.size() < 3) return out;
  std::vector<int> ring(points.size());
  std::iota(ring.begin(), ring.end(), 0);
  if (SignedArea2(points) < 0) std::reverse(ring.begin(), ring.end());

  // Ears must be clearly convex; anything flatter than this counts as collinear.
  Vec2 lo = points[0], hi = points[0];
  for (Vec2 p : points) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  const double extent = std::max<double>(hi.x - lo.x, hi.y - lo.y);
  // Cross products are areas, so the threshold scales with the square of the size: a polygon 10
  // units across treats anything up to 1e-8 as flat.
  const double flat = extent * extent * 1e-10;

  // An ear is a corner that turns clearly left with no other ring vertex inside or on its
  // triangle. The lambda reads the ring as it stands, so an answer holds only until the next
  // erase.
  auto isEar = [&](std::size_t i) {
    const std::size_t m = ring.size();
    const int ia = ring[(i + m - 1) % m], ib = ring[i], ic = ring[(i + 1) % m];
    const Vec2 a = points[ia], b = points[ib], c = points[ic];
    if (Cross2(a, b, c) <= flat) return false;
    for (std::size_t j = 0; j < m; ++j) {
      const Vec2 p = points[ring[j]];
      // Points lying exactly on a corner are skipped by position as well as by index.
      // PointInTriangle counts edges as inside, so a repeated point would otherwise block its own
      // twin's ear.
      if (ring[j] == ia || ring[j] == ib || ring[j] == ic || p == a || p == b || p == c) continue;
      if (PointInTriangle(p, a, b, c)) return false;
    }
    return true;
  };

  std::size_t i = 0, sinceLastClip = 0;
  while (ring.size() > 3) {
    const std::size_t m = ring.size();
    // Both stepping on and erasing the last entry can leave i equal to the ring's size; this wraps
    // it to the start.
    i %= m;
    if (isEar(i)) {
      out.insert(out.end(), {ring[(i + m - 1) % m], ring[i], ring[(i + 1) % m]});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
      sinceLastClip = 0;
      continue;  // the same position now holds the next vertex
    }
    if (++sinceLastClip < m) {
      ++i;
      continue;
    }
    // A full turn without an ear: only collinear runs or a crossing outline remain. Drop a flat
    // vertex (it covers nothing), else clip the most convex one so that the loop always ends.
    std::size_t best = 0;
    double bestCross = -1e300;
    bool dropped = false;
    for (std::size_t k = 0; k < m && !dropped; ++k) {
      const double cr = Cross2(points[ring[(k + m - 1) % m]], points[ring[k]], points[ring[(k + 1) % m]]);
      if (std::fabs(cr) <= flat) {
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(k));
        dropped = true;
      } else if (cr > bestCross) {
        bestCross = cr;
        best = k;
      }
    }
    if (!dropped) {
      out.insert(out.end(), {ring[(best + m - 1) % m], ring[best], ring[(best + 1) % m]});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(best));
    }
    sinceLastClip = 0;
  }
  // The last three vertices may be collinear, in which case they add no triangle and the result
  // can even be empty.
  if (std::fabs(Cross2(points[ring[0]], points[ring[1]], points[ring[2]])) > flat)
    out.insert(out.end(), {ring[0], ring[1], ring[2]});
  return out;
}

// Tests each pair of edges by the side on which one edge's ends lie of the other. The outline
// (0,0), (1,1), (1,0), (0,1) reports edges 0 and 2. The outputs are left untouched when the result
// is false.
bool FindCrossingEdges(std::span<const Vec2> points, std::size_t& edgeA, std::size_t& edgeB) {
  const std::size_t n = points.size();
  auto sign = [](double v) { return (v > 0) - (v < 0); };
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 a = points[i], b = points[(i + 1) % n];
    for (std::size_t j = i + 1; j < n; ++j) {
      if (j == i + 1 || (i == 0 && j == n - 1)) continue;  // neighbours share a point
      const Vec2 c = points[j], d = points[(j + 1) % n];
      const int d1 = sign(Cross2(a, b, c)), d2 = sign(Cross2(a, b, d));
      const int d3 = sign(Cross2(c, d, a)), d4 = sign(Cross2(c, d, b));
      // Opposite signs both ways mean a proper crossing; a zero means an end lies on the other
      // edge's line and needs the range check below.
      bool cross = d1 * d2 < 0 && d3 * d4 < 0;
      if (!cross && (d1 == 0 || d2 == 0 || d3 == 0 || d4 == 0)) {
        // Touching or overlapping: a point of one edge on the other edge.
        auto onSegment = [](Vec2 p, Vec2 s, Vec2 e) {
          return std::min(s.x, e.x) <= p.x && p.x <= std::max(s.x, e.x) && std::min(s.y, e.y) <= p.y &&
                 p.y <= std::max(s.y, e.y);
        };
        // A point shared by both edges (around a repeated point) is not a touch.
        cross = (d1 == 0 && onSegment(c, a, b) && c != a && c != b) ||
                (d2 == 0 && onSegment(d, a, b) && d != a && d != b) ||
                (d3 == 0 && onSegment(a, c, d) && a != c && a != d) ||
                (d4 == 0 && onSegment(b, c, d) && b != c && b != d);
      }
      if (cross) {
        edgeA = i;
        edgeB = j;
        return true;
      }
    }
  }
  return false;
}

// A radius no larger than the tolerance, a tolerance of zero or less, or a NaN gives the minimum
// of 8, because the negated comparisons are true for NaN as well.
int CircleSegments(float radius, float tolerance) {
  // An even count keeps circles symmetric, with points at both ends of a diameter.
  if (!(radius > tolerance) || !(tolerance > 0)) return 8;
  // A chord spanning twice this angle strays from the circle by radius * (1 - cos(halfStep)),
  // which is set equal to the tolerance. Radius 1 with tolerance 0.01 gives about 0.1415, hence 23
  // segments, made 24 by the rounding below.
  const float halfStep = std::acos(1.0f - tolerance / radius);
  const int n = static_cast<int>(std::clamp(std::ceil(kPi / halfStep), 8.0f, 256.0f));
  return (n + 1) / 2 * 2;
}

// Keeps a reference to the mesh, which therefore has to outlive the builder.
MeshBuilder::MeshBuilder(SpriteMesh& mesh, Vec2 pivot, float tolerance)
    : mesh_(mesh), pivot_(pivot), tolerance_(tolerance) {}

// Notes where the shape's indices and loops will start and fixes the colour that Vertex stamps on
// later points.
void MeshBuilder::BeginShape(Color color) {
  color_ = {color.R8(), color.G8(), color.B8(), color.A8()};
  shape_ = {};
  shape_.firstIndex = static_cast<std::uint32_t>(mesh_.indices.size());
  shape_.firstLoop = static_cast<std::uint32_t>(mesh_.loops.size());
}

// Counts are what was appended since BeginShape, so a shape's indices and loops form one
// contiguous range. A shape that added nothing is still recorded, with counts of zero.
void MeshBuilder::EndShape() {
  shape_.indexCount = static_cast<std::uint32_t>(mesh_.indices.size()) - shape_.firstIndex;
  shape_.loopCount = static_cast<std::uint32_t>(mesh_.loops.size()) - shape_.firstLoop;
  mesh_.shapes.push_back(shape_);
}

std::uint32_t MeshBuilder::Vertex(Vec2 p) {
  p -= pivot_;
  // The first vertex sets both bounds; growing them from zero instead would stretch the box to
  // include the pivot even when the sprite lies away from it.
  if (mesh_.vertices.empty()) {
    mesh_.boundsMin = mesh_.boundsMax = p;
  } else {
    mesh_.boundsMin = {std::min(mesh_.boundsMin.x, p.x), std::min(mesh_.boundsMin.y, p.y)};
    mesh_.boundsMax = {std::max(mesh_.boundsMax.x, p.x), std::max(mesh_.boundsMax.y, p.y)};
  }
  mesh_.vertices.push_back(SDL_Vertex{{p.x, p.y}, color_, {0, 0}});
  return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
}

void MeshBuilder::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  mesh_.indices.insert(mesh_.indices.end(), {static_cast<int>(a), static_cast<int>(b), static_cast<int>(c)});
}

// A rim of n vertices gives n - 1 triangles and is not closed: a caller wanting a full disc
// repeats the first rim vertex at the end.
void MeshBuilder::Fan(std::uint32_t apex, std::span<const std::uint32_t> rim) {
  for (std::size_t i = 0; i + 1 < rim.size(); ++i) Triangle(apex, rim[i], rim[i + 1]);
}

// Stores the loop as a start and a count into the shared loopVertices array. Fewer than three
// vertices enclose nothing and are dropped.
void MeshBuilder::Loop(std::span<const std::uint32_t> vertices) {
  if (vertices.size() < 3) return;
  mesh_.loops.push_back({static_cast<std::uint32_t>(mesh_.loopVertices.size()), static_cast<std::uint32_t>(vertices.size())});
  mesh_.loopVertices.insert(mesh_.loopVertices.end(), vertices.begin(), vertices.end());
}

void MeshBuilder::ArcPoints(Vec2 centre, Vec2 from, float sweep, float radius, std::vector<std::uint32_t>& out) {
  const int full = CircleSegments(radius, tolerance_);
  // The arc gets its share of a full circle's segments, at least one: half a turn at 24 segments
  // is 12 steps, hence 11 new points. Both ends are left to the caller, which already has vertices
  // there.
  const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / (2 * kPi) * static_cast<float>(full))));
  for (int k = 1; k < steps; ++k) out.push_back(Vertex(centre + Rotate(from - centre, sweep * static_cast<float>(k) / static_cast<float>(steps))));
}

void MeshBuilder::Polygon(std::span<const Vec2> input) {
  std::vector<Vec2> points = Deduplicated(input, true);
  // A point in the middle of a straight edge would be a T-junction between an interior triangle
  // spanning the edge and the fringe along it: drop such points.
  for (std::size_t i = 0; points.size() > 3 && i < points.size();) {
    const std::size_t n = points.size();
    const Vec2 a = points[(i + n - 1) % n], b = points[i], c = points[(i + 1) % n];
    const double cross = Cross2(a, b, c);
    const double scale = std::max((b - a).LengthSquared(), (c - b).LengthSquared());
    // The limit is relative to the longer neighbouring edge, so it works at any scale. The dot
    // product must be positive so that only a point passed straight through goes, not the tip of a
    // spike that doubles back.
    if (std::fabs(cross) <= 1e-9 * scale && Vec2::Dot(b - a, c - b) > 0) {
      points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
      // Removing a point gives the one before it a new neighbour, so that one is checked again.
      i = i > 0 ? i - 1 : 0;
    } else {
      ++i;
    }
  }
  if (points.size() < 3) return;
  const std::uint32_t base = static_cast<std::uint32_t>(mesh_.vertices.size());
  for (Vec2 p : points) Vertex(p);
  // The triangulation's indices count from the start of points, and base moves them to where those
  // points landed in the mesh.
  for (int i : TriangulatePolygon(points)) mesh_.indices.push_back(static_cast<int>(base) + i);
  std::vector<std::uint32_t> loop(points.size());
  std::iota(loop.begin(), loop.end(), base);
  // The vertices keep the input's order; only the outline is turned counter-clockwise.
  if (SignedArea2(points) < 0) std::reverse(loop.begin(), loop.end());
  Loop(loop);
}

void MeshBuilder::Circle(Vec2 centre, float radius) {
  const int n = CircleSegments(radius, tolerance_);
  const std::uint32_t middle = Vertex(centre);
  std::vector<std::uint32_t> rim;
  rim.reserve(static_cast<std::size_t>(n) + 1);
  for (int k = 0; k < n; ++k) {
    const float a = 2 * kPi * static_cast<float>(k) / static_cast<float>(n);
    rim.push_back(Vertex(centre + Vec2{std::cos(a), std::sin(a)} * radius));
  }
  Loop(rim);
  // Repeated only after Loop has taken the rim: the outline wants each vertex once, while the fan
  // needs the first again to close its last triangle.
  rim.push_back(rim.front());
  Fan(middle, rim);
}

void MeshBuilder::Ring(Vec2 centre, float inner, float outer) {
  // Both circles use the outer radius's count, so inner and outer vertices pair up by index and
  // each step is a plain quad of two triangles.
  const int n = CircleSegments(outer, tolerance_);
  std::vector<std::uint32_t> out, in;
  for (int k = 0; k < n; ++k) {
    const float a = 2 * kPi * static_cast<float>(k) / static_cast<float>(n);
    const Vec2 dir{std::cos(a), std::sin(a)};
    out.push_back(Vertex(centre + dir * outer));
    in.push_back(Vertex(centre + dir * inner));
  }
  for (int k = 0; k < n; ++k) {
    const int next = (k + 1) % n;
    Triangle(out[k], out[next], in[next]);
    Triangle(out[k], in[next], in[k]);
  }
  Loop(out);
  if (inner > 0) {
    std::reverse(in.begin(), in.end());  // the hole's outline runs clockwise
    Loop(in);
  }
}

// Works in passes: offset vertices for both sides of each point, quads for the segments between
// them, round caps, then the outline. An open stroke has one loop round everything; a closed one
// has a loop per side.
void MeshBuilder::Stroke(std::span<const Vec2> input, float width, LineJoin join, LineCap cap, bool closed) {
  std::vector<Vec2> p = Deduplicated(input, closed);
  const float hw = width * 0.5f;
  // Two distinct points cannot enclose anything, so the path is stroked as an open line, with
  // caps.
  if (closed && p.size() < 3) closed = false;
  if (p.size() < 2) {
    // Zero length: caps alone decide what shows, as a dot.
    if (p.size() == 1 && cap == LineCap::Round) Circle(p[0], hw);
    if (p.size() == 1 && cap == LineCap::Square) {
      const Vec2 c = p[0];
      const Vec2 square[4] = {c + Vec2{-hw, -hw}, c + Vec2{hw, -hw}, c + Vec2{hw, hw}, c + Vec2{-hw, hw}};
      Polygon(square);
    }
    return;
  }
  const std::size_t n = p.size(), segments = closed ? n : n - 1;
  std::vector<Vec2> dir(segments);
  std::vector<float> len(segments);
  for (std::size_t i = 0; i < segments; ++i) {
    const Vec2 d = p[(i + 1) % n] - p[i];
    len[i] = d.Length();
    // Deduplicated has removed coincident neighbours, across the closing edge too, so no length
    // here is zero.
    dir[i] = d / len[i];
  }
  // A square cap is just a longer end segment: a single segment of length 10 and width 2 becomes
  // 12 long. The lengths are updated because the join test below reads them.
  if (!closed && cap == LineCap::Square) {
    p[0] -= dir[0] * hw;
    p[n - 1] += dir[segments - 1] * hw;
    len[0] += hw;
    len[segments - 1] += hw;
  }

  // Per point, the outline vertices on each side in path order; a segment joins the last of one
  // point's vertices to the first of the next point's.
  // `centre`, when set, is a vertex on the segments' end edges (a cap's or a join's centre): the
  // segments split their ends there, so no triangle edge passes through it (a T-junction would
  // leave pixel cracks in the software rasteriser).
  struct Sides {
    std::vector<std::uint32_t> right, left;
    std::optional<std::uint32_t> centre;
  };
  std::vector<Sides> sides(n);
  for (std::size_t j = 0; j < n; ++j) {
    Sides& s = sides[j];
    if (!closed && (j == 0 || j == n - 1)) {
      const Vec2 normal = Left(j == 0 ? dir[0] : dir[segments - 1]) * hw;
      s.right.push_back(Vertex(p[j] - normal));
      s.left.push_back(Vertex(p[j] + normal));
      if (cap == LineCap::Round) s.centre = Vertex(p[j]);
      continue;
    }
    const std::size_t into = (j + segments - 1) % segments, outOf = j % segments;
    const Vec2 dIn = dir[into], dOut = dir[outOf];
    const Vec2 nIn = Left(dIn), nOut = Left(dOut);
    const float cr = Vec2::Cross(dIn, dOut), dt = Vec2::Dot(dIn, dOut);
    // One vertex per side is enough here. The dot product has to be checked as well, since a path
    // turning straight back also has a cross product near zero.
    if (std::fabs(cr) < 1e-5f && dt > 0) {  // straight on
      s.right.push_back(Vertex(p[j] - nIn * hw));
      s.left.push_back(Vertex(p[j] + nIn * hw));
      continue;
    }
    const bool turnsLeft = cr >= 0;
    const float outward = turnsLeft ? -1.0f : 1.0f;  // the outer side is the right one on a left turn
    const Vec2 outerA = p[j] + nIn * (outward * hw), outerB = p[j] + nOut * (outward * hw);
    const Vec2 bisector = (nIn + nOut).Normalized();
    // Cosine of half the turn. The miter tip lies hw / cosHalf from the point, about 1.41 * hw at
    // a right angle; a limit of 4 keeps miters for turns up to about 151 degrees.
    const float cosHalf = Vec2::Dot(bisector, nIn);
    const bool miter = join == LineJoin::Miter && cosHalf > 1.0f / kMiterLimit;
    const Vec2 miterPoint = p[j] + bisector * (outward * hw / std::max(cosHalf, 1e-6f));
    // The inner sides meet at one point unless that point lies beyond half of either segment.
    const float reach = dt > -0.999f ? hw * std::fabs(cr) / (1.0f + dt) : 1e30f;
    // The inner corner lies hw * tan(turn / 2) along both segments, which is hw at a right angle.
    // Allowing it only half a segment leaves the other half to the joint at the far end, so the
    // two cannot overlap.
    const bool meets = reach <= 0.5f * std::min(len[into], len[outOf]);

    std::vector<std::uint32_t> outer, inner;
    std::uint32_t apex;
    if (meets) {
      inner.push_back(apex = Vertex(p[j] - bisector * (outward * hw / cosHalf)));
    } else {
      inner.push_back(Vertex(p[j] - nIn * (outward * hw)));
      inner.push_back(Vertex(p[j] - nOut * (outward * hw)));
      apex = Vertex(p[j]);
      s.centre = apex;
    }
    // With a shared inner corner and a miter tip, the two segment quads already cover the whole
    // joint. Otherwise the outer wedge is fanned from apex; a bevel is the single triangle between
    // outerA and outerB.
    if (miter && meets) {
      outer.push_back(Vertex(miterPoint));
    } else {
      outer.push_back(Vertex(outerA));
      if (miter) outer.push_back(Vertex(miterPoint));
      // atan2 gives the signed turn, the same rotation that carries outerA to outerB, so the arc
      // bulges outward for either direction.
      if (join == LineJoin::Round) ArcPoints(p[j], outerA, std::atan2(cr, dt), hw, outer);
      outer.push_back(Vertex(outerB));
      Fan(apex, outer);
      if (join == LineJoin::Round && !meets) {
        // Segments shorter than the width leave parts of the joint's disc uncovered: fill the
        // whole disc (it overlaps the segments, which only a translucent stroke shows).
        const float turn = std::atan2(cr, dt);
        std::vector<std::uint32_t> disc{outer.back()};
        // Carries on from outerB the same way round back to outerA: after a turn of 90 degrees it
        // covers the other 270. These points stay out of the sides, so the outline does not follow
        // them.
        ArcPoints(p[j], outerB, (turn >= 0 ? 1.0f : -1.0f) * (2 * kPi - std::fabs(turn)), hw, disc);
        disc.push_back(outer.front());
        Fan(apex, disc);
      }
    }
    (turnsLeft ? s.right : s.left) = std::move(outer);
    (turnsLeft ? s.left : s.right) = std::move(inner);
  }

  for (std::size_t i = 0; i < segments; ++i) {
    const Sides& a = sides[i];
    const Sides& b = sides[(i + 1) % n];
    // A joint with several vertices on a side lists them in path order, so a segment leaves from
    // the last and arrives at the first; the fans above filled what lies between. A closed path's
    // final segment wraps to point 0.
    const std::uint32_t aR = a.right.back(), aL = a.left.back(), bR = b.right.front(), bL = b.left.front();
    if (a.centre) {  // a fan from the start's centre
      Triangle(*a.centre, aR, bR);
      if (b.centre) {
        Triangle(*a.centre, bR, *b.centre);
        Triangle(*a.centre, *b.centre, bL);
      } else {
        Triangle(*a.centre, bR, bL);
      }
      Triangle(*a.centre, bL, aL);
    } else if (b.centre) {
      Triangle(*b.centre, bL, aL);
      Triangle(*b.centre, aL, aR);
      Triangle(*b.centre, aR, bR);
    } else {
      Triangle(aR, bR, bL);
      Triangle(aR, bL, aL);
    }
  }

  std::vector<std::uint32_t> endCap, startCap;
  if (!closed && cap == LineCap::Round) {
    // Set for certain: the first and last points of an open stroke store a centre whenever the cap
    // is round.
    const std::uint32_t endCentre = *sides[n - 1].centre;
    std::vector<std::uint32_t> rim{sides[n - 1].right.front()};
    // Half a turn counter-clockwise from the right side passes through the forward direction to
    // the left side. The start cap goes from left to right the same way, through the backward
    // direction.
    ArcPoints(p[n - 1], p[n - 1] - Left(dir[segments - 1]) * hw, kPi, hw, endCap);
    rim.insert(rim.end(), endCap.begin(), endCap.end());
    rim.push_back(sides[n - 1].left.front());
    Fan(endCentre, rim);

    const std::uint32_t startCentre = *sides[0].centre;
    rim.assign({sides[0].left.front()});
    ArcPoints(p[0], p[0] + Left(dir[0]) * hw, kPi, hw, startCap);
    rim.insert(rim.end(), startCap.begin(), startCap.end());
    rim.push_back(sides[0].right.front());
    Fan(startCentre, rim);
  }

  std::vector<std::uint32_t> loop;
  for (const Sides& s : sides) loop.insert(loop.end(), s.right.begin(), s.right.end());
  if (closed) {
    Loop(loop);
    loop.clear();
  } else {
    loop.insert(loop.end(), endCap.begin(), endCap.end());
  }
  // Up the right side and back down the left keeps the stroke on the loop's left. For a closed
  // path the reversed left side is a loop of its own: the hole if the path runs counter-clockwise,
  // the outer border if clockwise.
  for (std::size_t j = n; j-- > 0;) loop.insert(loop.end(), sides[j].left.rbegin(), sides[j].left.rend());
  if (!closed) loop.insert(loop.end(), startCap.begin(), startCap.end());
  Loop(loop);
}

// Flattens the arc's centre line into points and strokes them as an open path, so even a full 360
// degrees keeps two ends with their caps. Going to a smaller angle runs clockwise.
void MeshBuilder::Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, float width, LineCap cap) {
  const float sweep = (toDegrees - fromDegrees) * kDegToRad;
  const int full = CircleSegments(radius, tolerance_);
  const int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) / (2 * kPi) * static_cast<float>(full))));
  std::vector<Vec2> points;
  for (int k = 0; k <= steps; ++k) {
    const float a = fromDegrees * kDegToRad + sweep * static_cast<float>(k) / static_cast<float>(steps);
    points.push_back(centre + Vec2{std::cos(a), std::sin(a)} * radius);
  }
  Stroke(points, width, LineJoin::Miter, cap, false);
}

}  // namespace ink::tess
