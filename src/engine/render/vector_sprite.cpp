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
  return mesh;
}

}  // namespace ink
