#pragma once
// TracerLine: the drawn streak of a shot. It draws a line from its object to its first child (the
// far end, set along the shot by the bullet) that fades out over its life, then removes its object.
#include "engine/object/registry.h"
#include "engine/physics/physics_fields.h"
#include "engine/render/drawable.h"

namespace inkfront {

class TracerLine : public ink::Drawable {
 public:
  static void Describe(ink::TypeBuilder<TracerLine>& t) {
    t.Field("width", &TracerLine::width)
        .Field("color", &TracerLine::color)
        .Field("lifetime", &TracerLine::lifetime)
        .Field("sortingLayer", &TracerLine::sortingLayer)
        .Field("orderInLayer", &TracerLine::orderInLayer);
  }

  ink::NonNegative width{0.03f};  // world units
  ink::Color color{1.0f, 0.93f, 0.7f, 0.9f};
  ink::Positive lifetime{0.08f};  // seconds of game time

  // 1 when new, falling to 0 at the end of its life.
  float Opacity() const;

  void Update() override;
  void Submit(ink::DrawList& list, ink::RenderSystem& system) override;

 private:
  float age_ = 0;
};

}  // namespace inkfront
