#pragma once
// Geometry for vector sprites: ear-clipping triangulation, strokes with joins and caps, circles
// and rings, written into a SpriteMesh together with the outlines the anti-aliasing fringe follows.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/vector_sprite.h"

namespace ink::tess {

// Twice the signed area (positive counter-clockwise in a y-up frame).
double SignedArea2(std::span<const Vec2> points);
// Triangles (indices into `points`) covering a simple polygon of either winding. Collinear and
// repeated points are fine; a self-crossing outline still terminates, covering it roughly.
std::vector<int> TriangulatePolygon(std::span<const Vec2> points);
// The first pair of non-adjacent edges that cross, as edge indices (edge i runs from point i to
// point i + 1), or false.
bool FindCrossingEdges(std::span<const Vec2> points, std::size_t& edgeA, std::size_t& edgeB);
// Segments for a full circle of `radius` whose chords stay within `tolerance` of it.
int CircleSegments(float radius, float tolerance);

class MeshBuilder {
 public:
  // Positions are stored relative to `pivot`.
  MeshBuilder(SpriteMesh& mesh, Vec2 pivot, float tolerance);

  void BeginShape(Color color);
  void EndShape();

  void Polygon(std::span<const Vec2> points);
  void Circle(Vec2 centre, float radius);
  void Ring(Vec2 centre, float inner, float outer);
  void Stroke(std::span<const Vec2> points, float width, LineJoin join, LineCap cap, bool closed);
  void Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, float width, LineCap cap);

 private:
  std::uint32_t Vertex(Vec2 p);
  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  void Fan(std::uint32_t apex, std::span<const std::uint32_t> rim);
  void Loop(std::span<const std::uint32_t> vertices);
  // Points strictly between `from` and `from` rotated by `sweep` radians on a circle about `centre`.
  void ArcPoints(Vec2 centre, Vec2 from, float sweep, float radius, std::vector<std::uint32_t>& out);

  SpriteMesh& mesh_;
  Vec2 pivot_;
  float tolerance_;
  SDL_Color color_{255, 255, 255, 255};
  MeshShape shape_;
};

}  // namespace ink::tess
