/*
 * Turns a sprite's shapes into one triangle mesh, each shape adding its geometry through a shared
 * builder. The finished outlines are then walked for their fringe offsets, and the draw plan comes
 * last because it is worked out from the completed mesh.
 */
#include "engine/render/vector_sprite.h"

#include <algorithm>

#include "engine/render/tessellator.h"

namespace ink {

SpriteMesh TessellateSprite(const VectorSprite& sprite, float tolerance) {
  SpriteMesh mesh;
  mesh.size = sprite.size;
  // A thousandth of the sprite, and never coarser than 0.003 units (half a pixel at 180 pixels
  // per world unit, a close game camera; the fringe hides that much).
  if (!(tolerance > 0)) tolerance = std::clamp(std::max(sprite.size.x, sprite.size.y) / 1000.0f, 1e-5f, 0.003f);
  tess::MeshBuilder build(mesh, sprite.pivot, tolerance);
  for (const VectorShape& s : sprite.shapes) {
    build.BeginShape(s.color);
    switch (s.kind) {
      case ShapeKind::Polygon: build.Polygon(s.points); break;
      case ShapeKind::Polyline: build.Stroke(s.points, s.width, s.join, s.cap, s.closed); break;
      case ShapeKind::Circle: build.Circle(s.center, s.radius); break;
      case ShapeKind::Ring: build.Ring(s.center, s.innerRadius, s.radius); break;
      case ShapeKind::Arc: build.Arc(s.center, s.radius, s.fromDegrees, s.toDegrees, s.width, s.cap); break;
    }
    build.EndShape();
  }
  mesh.fringe.reserve(mesh.loopVertices.size());
  for (const MeshLoop& loop : mesh.loops)
    for (std::uint32_t i = 0; i < loop.count; ++i) {
      // Wraps round the closed loop. The previous vertex is asked for as i + count - 1, so the
      // unsigned index cannot drop below zero: with 4 vertices, i = 0 gives 3.
      const auto at = [&](std::uint32_t k) {
        const SDL_Vertex& v = mesh.vertices[mesh.loopVertices[loop.first + k % loop.count]];
        return Vec2{v.position.x, v.position.y};
      };
      mesh.fringe.push_back(FringeOffset(at(i + loop.count - 1), at(i), at(i + 1), 1.0f, 1.0f));
    }
  mesh.plan = PlanMeshDraw(mesh);
  return mesh;
}

// At (1, 0) between (0, 0) and (1, 1), with width and orientation 1, the edge normals are (0, -1)
// and (1, 0), giving the offset (1, -1).
Vec2 FringeOffset(Vec2 before, Vec2 here, Vec2 after, float width, float orientation) {
  return FringeOffsetBetween(FringeEdgeNormal(here - before, orientation), FringeEdgeNormal(after - here, orientation), width);
}

}  // namespace ink
