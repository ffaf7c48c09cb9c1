#pragma once
// Vector sprites: pictures made of filled and stroked shapes, authored as JSON and tessellated once
// into a triangle mesh that VectorRenderer draws with any transform.
//
// Sprite space is y up, in the sprite's own units (world units when drawn with unit scale).
// File format (assets/<name>.json):
//   { "version": 1, "pivot": [0, 0], "size": [0.4, 2.0],
//     "shapes": [
//       { "type": "polygon",  "color": "#3a3a3a", "points": [[0, 0], [1, 0], [1, 1], [0, 1]] },
//       { "type": "polyline", "color": "#101010", "width": 0.08, "points": [[0, 0], [0, 1]],
//         "closed": false, "join": "round", "cap": "round" },
//       { "type": "circle",   "color": [1, 0, 0, 0.5], "center": [0, 1.8], "radius": 0.15 },
//       { "type": "ring",     "color": "#000000", "center": [0, 0], "inner": 0.1, "outer": 0.15 },
//       { "type": "arc",      "color": "#000000", "center": [0, 0], "radius": 0.5, "from": 0, "to": 90,
//         "width": 0.04, "cap": "butt" } ] }
// "pivot" (default [0, 0]) is the point drawn at the transform's origin; "size" (default: the
// bounds of the shapes) is the native size a renderer may fit to a rectangle. Colours are
// "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] in 0..1. Shapes draw in file order, later on top.
// Polygons may be concave but not self-crossing; joins: "miter" | "bevel" | "round" (default
// "miter"), caps: "butt" | "round" | "square" (default "butt"); angles in degrees, counter-clockwise.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/mesh_draw_plan.h"

namespace ink {

enum class ShapeKind { Polygon, Polyline, Circle, Ring, Arc };
enum class LineJoin { Miter, Bevel, Round };
enum class LineCap { Butt, Round, Square };

struct VectorShape {
  ShapeKind kind = ShapeKind::Polygon;
  Color color;
  std::vector<Vec2> points;     // polygon, polyline
  Vec2 center;                  // circle, ring, arc
  float radius = 0;             // circle, arc; the outer radius of a ring
  float innerRadius = 0;        // ring
  float width = 0;              // polyline, arc
  float fromDegrees = 0;        // arc
  float toDegrees = 0;          // arc
  bool closed = false;          // polyline
  LineJoin join = LineJoin::Miter;
  LineCap cap = LineCap::Butt;
};

struct VectorSprite {
  Vec2 pivot;
  Vec2 size;  // native size; the shapes' bounds unless the file gives one
  std::vector<VectorShape> shapes;
};

// Outline of a shape for the anti-aliasing fringe: vertex indices with the shape on the left.
struct MeshLoop {
  std::uint32_t first = 0, count = 0;  // into SpriteMesh::loopVertices
};

struct MeshShape {
  std::uint32_t firstIndex = 0, indexCount = 0;  // into SpriteMesh::indices
  std::uint32_t firstLoop = 0, loopCount = 0;    // into SpriteMesh::loops
};

// A tessellated sprite in sprite space, relative to the pivot; colours are the shapes' colours.
struct SpriteMesh {
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;  // triangles
  std::vector<std::uint32_t> loopVertices;
  // For each loop vertex, where its fringe vertex goes for a fringe one unit wide, in sprite
  // space, for loops with the shape on their left (see FringeOffset). A renderer drawing the mesh
  // through a rotation, mirror and uniform scale only turns these; empty: computed when drawn.
  std::vector<Vec2> fringe;
  std::vector<MeshLoop> loops;
  std::vector<MeshShape> shapes;
  Vec2 boundsMin, boundsMax;  // of the geometry, relative to the pivot
  Vec2 size;                  // native size
  // Made with the mesh; a mesh put together by hand, or changed after, draws without it.
  MeshDrawPlan plan;

  std::size_t TriangleCount() const { return indices.size() / 3; }
};

// Curves are split so that no chord strays from the true curve by more than `tolerance` sprite
// units; 0 picks 1/1000 of the sprite's larger native dimension, at most 0.003. Meshes are made
// once, so this is chosen for the largest size the sprite is expected to appear at.
SpriteMesh TessellateSprite(const VectorSprite& sprite, float tolerance = 0);

// The offset of the fringe vertex at `here`, between the loop's vertices `before` and `after`, for
// a fringe `width` wide on the side away from the shape (on the loop's right when `orientation`
// is +1, its left when -1); sharp corners are cut to kMaxFringeMiter widths.
inline constexpr float kMaxFringeMiter = 4.0f;
Vec2 FringeOffset(Vec2 before, Vec2 here, Vec2 after, float width, float orientation);
// FringeOffset in two halves, so that a loop works out each edge's normal once: the unit normal
// of an edge on the side away from the shape (zero for an edge of no length), and the offset at
// the vertex between an edge of normal `n1` and the next edge of normal `n2`.
inline Vec2 FringeEdgeNormal(Vec2 edge, float orientation) {
  const float len = edge.Length();
  return len > 1e-6f ? Vec2{edge.y, -edge.x} * (orientation / len) : Vec2{};
}
inline Vec2 FringeOffsetBetween(Vec2 n1, Vec2 n2, float width) {
  if (n1 == Vec2{}) n1 = n2;
  if (n2 == Vec2{}) n2 = n1;
  const Vec2 sum = n1 + n2;
  const float len = sum.Length();
  if (!(len > 1e-3f)) return n1 * width;
  const Vec2 m = sum / len;
  return m * (width / std::max(Vec2::Dot(m, n1), 1.0f / kMaxFringeMiter));
}

// Parsing: nothing on failure, after logging an error that names `source` and the shape; the
// same text goes to `error` when given.
std::optional<VectorSprite> ParseVectorSprite(std::string_view json, std::string_view source, std::string* error = nullptr);
std::optional<VectorSprite> LoadVectorSprite(const std::filesystem::path& file, std::string* error = nullptr);

}  // namespace ink
