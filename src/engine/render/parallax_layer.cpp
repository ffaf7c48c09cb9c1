#include "engine/render/parallax_layer.h"

#include <cmath>

#include "engine/object/game_object.h"
#include "engine/render/camera2d.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_system.h"
#include "engine/time/clock.h"

namespace ink {

ParallaxSpan PlaceParallax(float originX, float cameraX, float parallax, float drift, double time, float spacing,
                           float boundsMin, float boundsMax, float viewMin, float viewMax) {
  // Positions are taken relative to the camera before any large number is formed, so a long
  // drift or a far camera never loses the precision of a float.
  double shift = static_cast<double>(originX) - static_cast<double>(cameraX) * parallax + drift * time;
  const double lo = viewMin - cameraX, hi = viewMax - cameraX;  // the view about the camera
  if (!(spacing > 0)) {
    const float x = static_cast<float>(shift);
    if (x + boundsMax < lo || x + boundsMin > hi) return {};
    return {x + cameraX, 1};
  }
  // The first copy whose right edge reaches the view's left edge.
  const double k = std::ceil((lo - boundsMax - shift) / spacing);
  const double first = shift + k * spacing;
  if (!std::isfinite(first)) return {};
  int count = 0;
  while (count < kMaxParallaxCopies && first + count * static_cast<double>(spacing) + boundsMin <= hi) ++count;
  return {static_cast<float>(first) + cameraX, count};
}

void SubmitParallax(DrawList& list, int layer, int order, const SpriteMesh& mesh, Vec2 origin, Vec2 scale,
                    const Camera2D& camera, float parallax, float drift, float spacing, float flap, double time,
                    Color tint) {
  const float sx = std::fabs(scale.x) > 1e-6f ? scale.x : 1.0f;
  const float lo = std::min(mesh.boundsMin.x * sx, mesh.boundsMax.x * sx);
  const float hi = std::max(mesh.boundsMin.x * sx, mesh.boundsMax.x * sx);
  const Vec2 viewMin = camera.VisibleMin(), viewMax = camera.VisibleMax();
  const float cameraX = camera.Centre().x;
  // Only sideways: the horizon stays where the ground meets it when the view rises with a jump.
  const float y = origin.y;
  float sy = scale.y;
  if (flap > 0) sy *= 0.325f + 0.675f * static_cast<float>(std::cos(time * flap * 2 * kPi));
  if (y + std::max(mesh.boundsMax.y * sy, mesh.boundsMin.y * sy) < viewMin.y ||
      y + std::min(mesh.boundsMax.y * sy, mesh.boundsMin.y * sy) > viewMax.y)
    return;
  const ParallaxSpan span = PlaceParallax(origin.x, cameraX, parallax, drift, time, spacing, lo, hi, viewMin.x, viewMax.x);
  for (int i = 0; i < span.count; ++i) {
    const float x = span.firstX + static_cast<float>(i) * spacing;
    list.AddSprite(layer, order, mesh, Affine2::TRS({x, y}, 0, {sx, sy}), tint);
  }
}

void ParallaxLayer::Submit(DrawList& list, RenderSystem& system) {
  const SpriteMesh* mesh = mesh_.Get(system.Sprites(), sprite);
  if (!mesh) return;
  const Transform& t = GetTransform();
  const Vec3 p = t.Position();
  const Vec3 s = t.LossyScale();
  SubmitParallax(list, sortingLayer, orderInLayer, *mesh, {p.x, p.y}, {s.x, s.y}, system.LastCamera(), parallax, drift,
                 spacing, flap, Time::GameTime(), color);
}

}  // namespace ink
