/*
 * Turns sprites, lines, circles and convex fills given in world units into screen-space triangles
 * and batches them for SDL. Draw methods transform points by the view set in SetView, cull, and
 * append to the shared vertices_ and indices_, while runs_ marks where blending switches, so draw
 * order survives batching. Opaque insides go in without blending; most shapes then get a fringe, a
 * strip along the outline fading to zero alpha, for smooth edges. Nothing reaches SDL until Flush,
 * which BeginDraw also calls once the buffer has grown large.
 */
#include "engine/render/vector_renderer.h"

#include "engine/render/shape_runs.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string_view>

namespace ink {
namespace {
constexpr std::size_t kFlushVertices = 1u << 20;
// Long lines are drawn in pieces this long: the software renderer blends each triangle through
// a scratch surface the size of its bounding box, which a long diagonal triangle makes huge.
constexpr float kPiecePixels = 24.0f;

SDL_Color ToSdl(Color c) { return {c.R8(), c.G8(), c.B8(), c.A8()}; }

// Adding 127 rounds to nearest: 255 leaves the other factor unchanged, and 128 times 128 gives 64.
std::uint8_t Multiply(std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>((a * b + 127) / 255); }

SDL_Color TintedBy(SDL_Color c, SDL_Color t) { return {Multiply(c.r, t.r), Multiply(c.g, t.g), Multiply(c.b, t.b), Multiply(c.a, t.a)}; }

Vec2 Pos(const SDL_Vertex& v) { return {v.position.x, v.position.y}; }

// The software renderer turns two uniform triangles sharing an edge that form an axis-aligned
// rectangle into an integer rectangle fill, which leaves seams against neighbouring geometry.
bool FormsAxisRectangle(const Vec2 (&p)[4]) {
  // Collects the distinct x and y values; a rectangle has two of each and a third rules it out.
  // Corners (0,0), (4,0), (4,2), (0,2) pass, while four points on one horizontal line fail with a
  // single y.
  float xs[2], ys[2];
  int nx = 0, ny = 0;
  for (const Vec2& q : p) {
    if (!(nx > 0 && xs[0] == q.x) && !(nx > 1 && xs[1] == q.x)) {
      if (nx == 2) return false;
      xs[nx++] = q.x;
    }
    if (!(ny > 0 && ys[0] == q.y) && !(ny > 1 && ys[1] == q.y)) {
      if (ny == 2) return false;
      ys[ny++] = q.y;
    }
  }
  return nx == 2 && ny == 2;
}
}  // namespace

VectorRenderer::VectorRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
  vertices_.reserve(4096);
  indices_.reserve(8192);
  // Only SDL's software renderer turns triangle pairs into rectangle fills; GL draws them as given.
  SDL_RendererInfo info{};
  // A renderer that cannot be identified is treated as the software one: that costs some extra
  // vertices, while the opposite guess could leave seams.
  softwareSeams_ = !renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
                   std::string_view(info.name) == "software";
}

void VectorRenderer::SetView(const Camera2D& camera) {
  // Has to come before cull_ is set, because the other overload clears it.
  SetView(camera.WorldToScreenTransform());
  const Viewport& v = camera.GetViewport();
  cull_ = Cull{static_cast<float>(v.x) - 2, static_cast<float>(v.y) - 2, static_cast<float>(v.x + v.width) + 2,
               static_cast<float>(v.y + v.height) + 2};
}

void VectorRenderer::SetView(const Affine2& worldToScreen) {
  view_ = worldToScreen;
  // For a uniform scale this is the scale itself, mirrored or not: a view scaling by (100, -100)
  // gives 100. Line widths and circle radii are turned into pixels with it.
  pixelsPerUnit_ = std::sqrt(std::fabs(view_.Determinant()));
  // A bare transform brings no viewport, so nothing is culled. Geometry already queued is in
  // screen space and unaffected by a new view.
  cull_.reset();
}

// Called before a draw notes its base index: a flush halfway through would empty vertices_ and
// leave the draw's indices pointing at nothing. One draw may therefore take the buffer past the
// limit.
void VectorRenderer::BeginDraw() {
  if (vertices_.size() > kFlushVertices) Flush();
}

bool VectorRenderer::Culled(Vec2 lo, Vec2 hi) const {
  return cull_ && (hi.x < cull_->minX || hi.y < cull_->minY || lo.x > cull_->maxX || lo.y > cull_->maxY);
}

// Call before appending indices, since a run starts at the current end of indices_. A run lasts
// until the next one begins, so draws in the same mode share it.
void VectorRenderer::Mode(bool blend) {
  if (runs_.empty() || runs_.back().blend != blend) runs_.push_back({indices_.size(), blend});
}

void VectorRenderer::EmitTriangles(const int* idx, std::size_t count, int base, bool opaque) {
  Mode(!opaque);
  if (!softwareSeams_) {
    // Drops a trailing partial triangle: 7 indices become 6.
    const std::size_t first = indices_.size(), n = count - count % 3;
    indices_.resize(first + n);
    std::transform(idx, idx + n, indices_.begin() + static_cast<std::ptrdiff_t>(first), [base](int i) { return i + base; });
    return;
  }
  // Only consecutive triangles are compared, and -1 marks that there is no previous one yet.
  int prev[3] = {-1, -1, -1};
  for (std::size_t t = 0; t + 2 < count; t += 3) {
    int tri[3] = {idx[t] + base, idx[t + 1] + base, idx[t + 2] + base};
    if (prev[0] >= 0) {
      int shared = 0, fresh = -1;
      for (int k = 0; k < 3; ++k) {
        if (tri[k] == prev[0] || tri[k] == prev[1] || tri[k] == prev[2]) ++shared;
        else fresh = k;
      }
      if (shared == 2) {
        // Two shared indices and one fresh one make a quad: the previous triangle's corners plus
        // the fresh vertex.
        const Vec2 quad[4] = {Pos(vertices_[prev[0]]), Pos(vertices_[prev[1]]), Pos(vertices_[prev[2]]), Pos(vertices_[tri[fresh]])};
        if (FormsAxisRectangle(quad)) {
          // Give this triangle its own copy of a shared corner: SDL then sees no pair.
          const int k = (fresh + 1) % 3;
          // The copy goes at the end of vertices_, so indices relative to base stay valid. A
          // fringe emitted afterwards reads the size anew and lands behind it.
          vertices_.push_back(vertices_[tri[k]]);
          tri[k] = static_cast<int>(vertices_.size() - 1);
        }
      }
    }
    indices_.insert(indices_.end(), tri, tri + 3);
    // Keeps the indices as emitted, copied corner included, because those are what the next
    // triangle will be paired with.
    std::copy(tri, tri + 3, prev);
  }
}

// Adds one outer vertex per loop vertex, pushed outward by the feather, and joins the two rings
// with a strip. The orientation is 1 or -1 according to the loop's winding on screen, and tells
// which side is outward.
void VectorRenderer::EmitFringe(const std::uint32_t* loop, std::size_t n, int base, float orientation) {
  if (feather_ <= 0 || n < 3) return;
  Mode(true);
  const std::size_t outer = vertices_.size();
  vertices_.resize(outer + n);
  // Taken after the resize, which may move the buffer.
  SDL_Vertex* v = vertices_.data();
  const SDL_Vertex* in = v + base;
  auto at = [&](std::size_t i) { return Pos(in[loop[i]]); };
  // Each edge's normal is worked out once and serves the vertices at both its ends.
  const Vec2 closing = FringeEdgeNormal(at(0) - at(n - 1), orientation);
  Vec2 before = closing;
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 after = i + 1 < n ? FringeEdgeNormal(at(i + 1) - at(i), orientation) : closing;
    const Vec2 offset = FringeOffsetBetween(before, after, feather_);
    SDL_Vertex& o = v[outer + i];
    // Copying the inner vertex keeps its colour, so across the strip only the alpha fades.
    o = in[loop[i]];
    o.position = {o.position.x + offset.x, o.position.y + offset.y};
    o.color.a = 0;
    before = after;
  }
  FringeStrip(loop, n, base, static_cast<int>(outer));
}

// Same strip with offsets worked out beforehand: turn rotates and scales them to the screen, which
// saves computing edge normals per draw.
void VectorRenderer::EmitFringe(const std::uint32_t* loop, const Vec2* offsets, std::size_t n, int base, const Affine2& turn) {
  if (feather_ <= 0 || n < 3) return;
  Mode(true);
  const int outer = static_cast<int>(vertices_.size());
  vertices_.resize(vertices_.size() + n);
  for (std::size_t i = 0; i < n; ++i) {
    SDL_Vertex& v = vertices_[static_cast<std::size_t>(outer) + i];
    v = vertices_[static_cast<std::size_t>(loop[i]) + static_cast<std::size_t>(base)];
    const Vec2 offset = turn.ApplyVector(offsets[i]);
    v.position = {v.position.x + offset.x, v.position.y + offset.y};
    v.color.a = 0;
  }
  FringeStrip(loop, n, base, outer);
}

void VectorRenderer::FringeStrip(const std::uint32_t* loop, std::size_t n, int base, int outer) {
  const std::size_t first = indices_.size();
  // Two triangles, six indices, for each loop edge, the closing one included.
  indices_.resize(first + 6 * n);
  WriteFringeStrip(indices_.data() + first, loop, n, base, outer);
}

// Takes points already in pixels, in order round a convex outline of either winding. The sign of
// the area gives the fringe its orientation; an area of exactly zero draws nothing.
void VectorRenderer::EmitConvex(std::span<const Vec2> pts, SDL_Color color) {
  const std::size_t n = pts.size();
  if (n < 3 || color.a == 0) return;
  double area2 = 0;
  Vec2 centre;
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 a = pts[i], b = pts[(i + 1) % n];
    area2 += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    centre += a;
  }
  if (area2 == 0) return;
  centre = centre / static_cast<float>(n);
  const int base = static_cast<int>(vertices_.size());
  // Vertex 0 is the centre and 1 to n the outline, so a quad gives the triangles (0,1,2), (0,2,3),
  // (0,3,4), (0,4,1).
  vertices_.resize(vertices_.size() + 1 + n);
  SDL_Vertex* out = vertices_.data() + base;
  *out++ = {{centre.x, centre.y}, color, {0, 0}};
  for (Vec2 p : pts) *out++ = {{p.x, p.y}, color, {0, 0}};
  // A fan about the centre: a quad becomes four triangles, never a rectangle pair.
  scratchFan_.resize(3 * n);
  for (std::size_t i = 0; i < n; ++i) {
    scratchFan_[3 * i] = 0;
    scratchFan_[3 * i + 1] = 1 + static_cast<int>(i);
    scratchFan_[3 * i + 2] = i + 1 < n ? 2 + static_cast<int>(i) : 1;
  }
  EmitTriangles(scratchFan_.data(), scratchFan_.size(), base, color.a == 255);
  scratchLoop_.resize(n);
  // Starts at 1 to leave the centre out of the outline.
  std::iota(scratchLoop_.begin(), scratchLoop_.end(), 1u);
  EmitFringe(scratchLoop_.data(), n, base, area2 > 0 ? 1.0f : -1.0f);
}

void VectorRenderer::DrawSprite(const SpriteMesh& mesh, const Affine2& spriteToWorld, Color tint) {
  if (mesh.vertices.empty()) return;
  const Affine2 m = view_ * spriteToWorld;
  const float det = m.Determinant();
  // Rejects a transform that flattens the sprite; written as a negated comparison, it rejects NaN
  // too.
  if (!(std::fabs(det) > 1e-12f)) return;
  if (cull_) {
    // All four corners are transformed because a rotation can make any of them the extreme one.
    // The box is then widened by the feather, which reaches past the mesh's own bounds.
    const Vec2 corners[4] = {m.Apply(mesh.boundsMin), m.Apply({mesh.boundsMax.x, mesh.boundsMin.y}), m.Apply(mesh.boundsMax),
                             m.Apply({mesh.boundsMin.x, mesh.boundsMax.y})};
    Vec2 lo = corners[0], hi = corners[0];
    for (Vec2 c : corners) {
      lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
      hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    if (Culled(lo - Vec2{feather_, feather_}, hi + Vec2{feather_, feather_})) return;
  }
  BeginDraw();
  const SDL_Color t = ToSdl(tint);
  const bool tinted = !(t.r == 255 && t.g == 255 && t.b == 255 && t.a == 255);
  const int base = static_cast<int>(vertices_.size());
  vertices_.resize(vertices_.size() + mesh.vertices.size());
  SDL_Vertex* out = vertices_.data() + base;
  if (!tinted) {
    for (const SDL_Vertex& v : mesh.vertices) {
      const Vec2 p = m.Apply({v.position.x, v.position.y});
      *out++ = {{p.x, p.y}, v.color, v.tex_coord};
    }
  } else {
    // Shapes are runs of vertices of one colour: tint a colour once per run, not per vertex.
    SDL_Color from = mesh.vertices.front().color, to = TintedBy(from, t);
    for (const SDL_Vertex& v : mesh.vertices) {
      if (!SameColour(v.color, from)) {
        from = v.color;
        to = TintedBy(from, t);
      }
      const Vec2 p = m.Apply({v.position.x, v.position.y});
      *out++ = {{p.x, p.y}, to, v.tex_coord};
    }
  }
  // A negative determinant mirrors the mesh, so its counter-clockwise loops run clockwise on
  // screen and outward changes sides.
  const float orientation = det > 0 ? 1.0f : -1.0f;
  // Through a rotation, mirror and uniform scale the mesh's own fringe offsets only need turning
  // (and scaling to the feather); any other transform bends them, so they are worked out anew.
  const float k = std::sqrt(std::fabs(det));
  // The vectors (a, b) and (c, d) must be perpendicular and equally long, within a tolerance
  // relative to the scale squared, and the mesh must hold one fringe offset per loop vertex.
  const bool similar = mesh.fringe.size() == mesh.loopVertices.size() &&
                       std::fabs(m.a * m.c + m.b * m.d) <= 1e-4f * k * k &&
                       std::fabs(m.a * m.a + m.b * m.b - m.c * m.c - m.d * m.d) <= 1e-4f * k * k;
  // Dividing by k takes the sprite's scale out again, so an offset of length 1 becomes feather_
  // pixels at any zoom.
  const Affine2 turn{m.a * feather_ / k, m.b * feather_ / k, m.c * feather_ / k, m.d * feather_ / k, 0, 0};
  // The plan has its blend modes and fringe indices fixed in advance. A tint could make an opaque
  // shape translucent, no feather would mean no fringe vertices, and the software renderer needs
  // its corner copies, so those cases take the general path below.
  if (similar && !tinted && feather_ > 0 && !softwareSeams_ && mesh.plan.Fits(mesh)) {
    AppendPlanned(mesh, base, turn);
    return;
  }
  // Reads the colour from the vertices just written, so a tint's effect on opacity is included.
  auto colourOf = [&](const MeshShape& s) { return vertices_[mesh.indices[s.firstIndex] + base].color; };
  ForEachShapeRun(mesh, colourOf, [&](std::size_t first, std::size_t end, bool opaque) {
    // Within a run all insides come before all fringes, so an opaque run switches blending once
    // rather than for each shape.
    for (std::size_t k = first; k < end; ++k)
      EmitTriangles(mesh.indices.data() + mesh.shapes[k].firstIndex, mesh.shapes[k].indexCount, base, opaque);
    for (std::size_t k = first; k < end; ++k) {
      const MeshShape& s = mesh.shapes[k];
      for (std::uint32_t l = s.firstLoop; l < s.firstLoop + s.loopCount; ++l) {
        const MeshLoop& loop = mesh.loops[l];
        if (similar) {
          EmitFringe(mesh.loopVertices.data() + loop.first, mesh.fringe.data() + loop.first, loop.count, base, turn);
        } else {
          EmitFringe(mesh.loopVertices.data() + loop.first, loop.count, base, orientation);
        }
      }
    }
  });
}

// Expects the mesh's vertices to be the last thing in vertices_: fringe vertices go right behind
// them, so adding base to a plan index reaches either kind.
void VectorRenderer::AppendPlanned(const SpriteMesh& mesh, int base, const Affine2& turn) {
  const MeshDrawPlan& plan = mesh.plan;
  const std::size_t fringeCount = plan.fringeFrom.size();
  vertices_.resize(vertices_.size() + fringeCount);
  const SDL_Vertex* in = vertices_.data() + base;
  SDL_Vertex* out = vertices_.data() + base + mesh.vertices.size();
  for (std::size_t i = 0; i < fringeCount; ++i) {
    const std::uint32_t from = plan.fringeFrom[i];
    SDL_Vertex v = in[mesh.loopVertices[from]];
    const Vec2 offset = turn.ApplyVector(mesh.fringe[from]);
    v.position = {v.position.x + offset.x, v.position.y + offset.y};
    v.color.a = 0;
    out[i] = v;
  }
  const std::size_t first = indices_.size();
  indices_.resize(first + plan.indices.size());
  std::transform(plan.indices.begin(), plan.indices.end(), indices_.begin() + static_cast<std::ptrdiff_t>(first),
                 [base](int i) { return i + base; });
  // Positions in the plan count from its own first index and are shifted by first. A change to the
  // mode already in force is skipped, which joins the sprite to the batch before it.
  for (const MeshDrawPlan::ModeChange& change : plan.modes)
    if (runs_.empty() || runs_.back().blend != change.blend) runs_.push_back({first + change.index, change.blend});
}

void VectorRenderer::DrawLine(Vec2 from, Vec2 to, float width, Color color, LineCap cap) {
  const Vec2 a = view_.Apply(from), b = view_.Apply(to);
  float widthPx = width * pixelsPerUnit_;
  if (!(widthPx > 0)) return;
  // A line thinner than a pixel is drawn one pixel wide with its alpha reduced to match: 0.25
  // pixels becomes 1 pixel at a quarter of the alpha.
  if (widthPx < 1) {
    color.a *= widthPx;
    widthPx = 1;
  }
  const float half = widthPx * 0.5f;
  const Vec2 delta = b - a;
  const float length = delta.Length();
  if (length < 1e-4f) {
    // DrawCircle expects world units, so the pixel half width is converted back. The other caps
    // draw nothing at this length.
    if (cap == LineCap::Round) DrawCircle(from, half / pixelsPerUnit_, color);
    return;
  }
  if (Culled({std::min(a.x, b.x) - half, std::min(a.y, b.y) - half}, {std::max(a.x, b.x) + half, std::max(a.y, b.y) + half}))
    return;
  BeginDraw();
  const Vec2 d = delta / length, n{-d.y * half, d.x * half};
  Vec2 start = a, end = b;
  if (cap == LineCap::Square) {
    start -= d * half;
    end += d * half;
  }
  scratchPoints_.clear();
  if (cap == LineCap::Round) {
    // A capsule: half circles about both ends.
    const int steps = std::clamp(static_cast<int>(std::ceil(half * 0.8f)) + 2, 3, 24);
    // Runs from end - n over the tip at end + d * half to end + n; the second loop goes on from
    // start + n round to start - n, so the points circle the capsule once.
    for (int k = 0; k <= steps; ++k) {
      const float t = kPi * static_cast<float>(k) / static_cast<float>(steps);
      scratchPoints_.push_back(end - n * std::cos(t) + d * (half * std::sin(t)));
    }
    for (int k = 0; k <= steps; ++k) {
      const float t = kPi * static_cast<float>(k) / static_cast<float>(steps);
      scratchPoints_.push_back(start + n * std::cos(t) - d * (half * std::sin(t)));
    }
  } else if (length > kPiecePixels) {
    EmitStrip(start, end, n, ToSdl(color));
    return;
  } else {
    scratchPoints_.insert(scratchPoints_.end(), {start - n, end - n, end + n, start + n});
  }
  EmitConvex(scratchPoints_, ToSdl(color));
}

// Splits a long line into pieces of about 24 pixels: 100 pixels give 5 pieces, 12 vertices and 10
// triangles. Beyond 6144 pixels the cap of 256 makes the pieces longer instead.
void VectorRenderer::EmitStrip(Vec2 start, Vec2 end, Vec2 normal, SDL_Color color) {
  if (color.a == 0) return;
  const int pieces = std::clamp(static_cast<int>(std::ceil(Vec2::Distance(start, end) / kPiecePixels)), 1, 256);
  const int base = static_cast<int>(vertices_.size());
  const int left = pieces + 1;  // the second side's first vertex
  vertices_.resize(vertices_.size() + 2 * static_cast<std::size_t>(left));
  SDL_Vertex* out = vertices_.data() + base;
  for (int side = 0; side < 2; ++side)
    for (int i = 0; i <= pieces; ++i) {
      // The -normal side fills indices 0 to pieces and the +normal side follows from left on, so i
      // and left + i face each other across the line.
      const Vec2 p = start + (end - start) * (static_cast<float>(i) / static_cast<float>(pieces)) + normal * (side ? 1.0f : -1.0f);
      *out++ = {{p.x, p.y}, color, {0, 0}};
    }
  scratchFan_.resize(6 * static_cast<std::size_t>(pieces));
  for (int i = 0, *fan = scratchFan_.data(); i < pieces; ++i, fan += 6) {
    fan[0] = i;
    fan[1] = i + 1;
    fan[2] = left + i + 1;
    fan[3] = i;
    fan[4] = left + i + 1;
    fan[5] = left + i;
  }
  EmitTriangles(scratchFan_.data(), scratchFan_.size(), base, color.a == 255);
  scratchLoop_.resize(2 * static_cast<std::size_t>(left));
  for (int i = 0; i <= pieces; ++i) scratchLoop_[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(i);
  // The outline returns along the second side from the far end, which makes one loop round the
  // strip.
  for (int i = pieces; i >= 0; --i) scratchLoop_[static_cast<std::size_t>(left + pieces - i)] = static_cast<std::uint32_t>(left + i);
  // The first side runs along start + (-normal): the strip is on its left when normal is its left.
  const float orientation = Vec2::Cross(end - start, normal) > 0 ? 1.0f : -1.0f;
  EmitFringe(scratchLoop_.data(), scratchLoop_.size(), base, orientation);
}

void VectorRenderer::DrawCircle(Vec2 centre, float radius, Color color) {
  float radiusPx = radius * pixelsPerUnit_;
  if (!(radiusPx > 0)) return;
  if (radiusPx < 0.5f) {  // keep the dot's ink (area) while drawing it at a size the fringe can shape
    // With a radius of 0.25 pixels the alpha drops to a quarter and the radius doubles. The world
    // radius is scaled along with the pixel one because the points below are built from it.
    color.a *= (radiusPx * radiusPx) / 0.25f;
    radius *= 0.5f / radiusPx;
    radiusPx = 0.5f;
  }
  const Vec2 c = view_.Apply(centre);
  if (Culled(c - Vec2{radiusPx + 1, radiusPx + 1}, c + Vec2{radiusPx + 1, radiusPx + 1})) return;
  BeginDraw();
  // Chords stay within a quarter pixel of the true circle.
  const int segments = radiusPx > 0.25f ? std::clamp(static_cast<int>(std::ceil(kPi / std::acos(1.0f - 0.25f / std::max(radiusPx, 0.26f)))), 8, 128) : 8;
  // A radius of 50 pixels comes to 32 segments. The points go through view_ one by one, so a view
  // with unequal scales gives an ellipse.
  const std::vector<Vec2>& unit = UnitCircle(segments);
  scratchPoints_.resize(unit.size());
  for (std::size_t k = 0; k < unit.size(); ++k) scratchPoints_[k] = view_.Apply(centre + unit[k] * radius);
  EmitConvex(scratchPoints_, ToSdl(color));
}

// Keeps one table per segment count, filled at first use. The reference lasts only until a call
// with a larger count resizes unitCircles_.
const std::vector<Vec2>& VectorRenderer::UnitCircle(int segments) {
  const auto n = static_cast<std::size_t>(segments);
  if (unitCircles_.size() <= n) unitCircles_.resize(n + 1);
  std::vector<Vec2>& unit = unitCircles_[n];
  if (unit.empty()) {
    unit.reserve(n);
    for (int k = 0; k < segments; ++k) {
      const float t = 2 * kPi * static_cast<float>(k) / static_cast<float>(segments);
      unit.push_back({std::cos(t), std::sin(t)});
    }
  }
  return unit;
}

void VectorRenderer::FillRect(Vec2 min, Vec2 max, Color color) {
  const Vec2 corners[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
  FillConvex(corners, color);
}

void VectorRenderer::FillVerticalGradient(Vec2 min, Vec2 max, Color bottom, Color top) {
  const Vec2 a = view_.Apply(min), b = view_.Apply(max);
  const Vec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)}, hi{std::max(a.x, b.x), std::max(a.y, b.y)};
  if (Culled(lo, hi) || (bottom.a <= 0 && top.a <= 0)) return;
  BeginDraw();
  // Four triangles about the centre, never an axis-aligned pair the software renderer would turn
  // into a flat rectangle.
  const SDL_Color cb = ToSdl(bottom), ct = ToSdl(top), cm = ToSdl(Color::Lerp(bottom, top, 0.5f));
  const Vec2 c = view_.Apply((min + max) * 0.5f);
  const Vec2 bl = view_.Apply(min), br = view_.Apply({max.x, min.y}), tr = view_.Apply(max), tl = view_.Apply({min.x, max.y});
  // The centre takes the colour halfway between bottom and top, so the shading stays even across
  // the four triangles. No fringe is added, which leaves the edges hard.
  const int base = static_cast<int>(vertices_.size());
  vertices_.push_back({{c.x, c.y}, cm, {0, 0}});
  vertices_.push_back({{bl.x, bl.y}, cb, {0, 0}});
  vertices_.push_back({{br.x, br.y}, cb, {0, 0}});
  vertices_.push_back({{tr.x, tr.y}, ct, {0, 0}});
  vertices_.push_back({{tl.x, tl.y}, ct, {0, 0}});
  const int fan[12] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1};
  // Blending may be left off only when both ends are opaque.
  EmitTriangles(fan, 12, base, cb.a == 255 && ct.a == 255);
}

void VectorRenderer::FillConvex(std::span<const Vec2> points, Color color) {
  if (points.size() < 3) return;
  scratchPoints_.clear();
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (Vec2 p : points) {
    const Vec2 s = view_.Apply(p);
    lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
    hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
    scratchPoints_.push_back(s);
  }
  if (Culled(lo, hi)) return;
  BeginDraw();
  EmitConvex(scratchPoints_, ToSdl(color));
}

void VectorRenderer::Flush() {
  // Without indices there is nothing to draw, but stray vertices and runs still go, so the next
  // draw starts from empty buffers.
  if (indices_.empty()) {
    vertices_.clear();
    runs_.clear();
    return;
  }
  // Opaque insides go without blending: the software renderer then fills them directly instead
  // of through a scratch surface per triangle.
  SDL_BlendMode previous = SDL_BLENDMODE_NONE;
  // The renderer's own blend mode is saved here and put back after the runs.
  SDL_GetRenderDrawBlendMode(renderer_, &previous);
  // With drawing_ off no run is submitted, yet the triangle and vertex counts still grow and the
  // buffers are emptied as usual.
  for (std::size_t r = 0; drawing_ && r < runs_.size(); ++r) {
    const std::size_t begin = runs_[r].begin, end = r + 1 < runs_.size() ? runs_[r + 1].begin : indices_.size();
    if (begin == end) continue;
    SDL_SetRenderDrawBlendMode(renderer_, runs_[r].blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    // Indices are absolute, so each run passes the whole vertex array and just its own slice of
    // the indices.
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data() + begin,
                       static_cast<int>(end - begin));
    ++stats_.batches;
  }
  SDL_SetRenderDrawBlendMode(renderer_, previous);
  stats_.triangles += indices_.size() / 3;
  stats_.vertices += vertices_.size();
  // Clearing a vector keeps its capacity, so later draws reuse the memory.
  vertices_.clear();
  indices_.clear();
  runs_.clear();
}

}  // namespace ink
