/*
 * Splits the visible sky into up to three bands: plain horizon colour below, a blend between and
 * plain top colour above. Band edges are clamped to the view, so a band that is off screen adds
 * nothing.
 */
#include "engine/render/sky_gradient.h"

#include <algorithm>

#include "engine/render/camera2d.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_system.h"

namespace ink {

void SubmitSky(DrawList& list, int layer, int order, const Camera2D& camera, Color horizon, Color top, float horizonY,
               float topY) {
  const Vec2 lo = camera.VisibleMin(), hi = camera.VisibleMax();
  if (topY < horizonY) std::swap(topY, horizonY);
  const float blendLo = std::clamp(horizonY, lo.y, hi.y), blendHi = std::clamp(topY, lo.y, hi.y);
  if (blendLo > lo.y) list.AddRect(layer, order, lo, {hi.x, blendLo}, horizon);
  if (blendHi > blendLo) {
    const float span = topY - horizonY;
    const auto at = [&](float y) { return span > 0 ? Color::Lerp(horizon, top, (y - horizonY) / span) : top; };
    // Sampling at the clamped edges keeps the blend fixed in the world: for a blend from 0 to 10
    // with 2 to 6 in view, the ends lie 0.2 and 0.6 of the way.
    const Color bottomColor = at(blendLo), topColor = at(blendHi);
    list.AddCustom(layer, order, [=](VectorRenderer& r) {
      r.FillVerticalGradient({lo.x, blendLo}, {hi.x, blendHi}, bottomColor, topColor);
    });
  }
  if (hi.y > blendHi) list.AddRect(layer, order, {lo.x, blendHi}, hi, top);
}

void SkyGradient::Submit(DrawList& list, RenderSystem& system) {
  SubmitSky(list, sortingLayer, orderInLayer, system.LastCamera(), horizon, top, horizonY, topY);
}

}  // namespace ink
