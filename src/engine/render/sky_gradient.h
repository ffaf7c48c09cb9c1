#pragma once
// SkyGradient: fills the whole view behind everything with a sky shading from `horizon` (at and
// below `horizonY`, world units) to `top` (at and above `topY`).
#include "engine/object/registry.h"
#include "engine/render/drawable.h"

namespace ink {

class Camera2D;

// Adds the sky for the view of `camera` (at most three bands: below, across and above the blend).
void SubmitSky(DrawList& list, int layer, int order, const Camera2D& camera, Color horizon, Color top, float horizonY,
               float topY);

class SkyGradient : public Drawable {
 public:
  static void Describe(TypeBuilder<SkyGradient>& t) {
    t.Field("horizon", &SkyGradient::horizon)
        .Field("top", &SkyGradient::top)
        .Field("horizonY", &SkyGradient::horizonY)
        .Field("topY", &SkyGradient::topY)
        .Field("sortingLayer", &SkyGradient::sortingLayer)
        .Field("orderInLayer", &SkyGradient::orderInLayer);
  }
  Color horizon{0.93f, 0.9f, 0.82f, 1};
  Color top{0.62f, 0.74f, 0.84f, 1};
  float horizonY = 0;
  float topY = 9;

  SkyGradient() { sortingLayer = -100; }
  void Submit(DrawList& list, RenderSystem& system) override;
};

}  // namespace ink
