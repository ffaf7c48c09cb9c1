/*
 * Ages a streak by the frame time, destroys its object when the lifetime is reached, and submits a
 * line whose alpha follows the life left.
 */
#include "weapons/tracer_line.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/draw_list.h"
#include "engine/time/clock.h"

namespace inkfront {

// With a lifetime of 0.08, an age of 0.02 gives 0.75; the clamp holds an overshooting last frame
// at 0.
float TracerLine::Opacity() const { return std::clamp(1.0f - age_ / lifetime.value, 0.0f, 1.0f); }

void TracerLine::Update() {
  age_ += ink::Time::DeltaTime();
  if (age_ >= lifetime.value && !Owner().IsDestroying()) ink::Destroy(&Owner());
}

void TracerLine::Submit(ink::DrawList& list, ink::RenderSystem&) {
  ink::GameObject* end = Owner().GetChild(0);
  if (!end) return;
  const float opacity = Opacity();
  if (opacity <= 0) return;
  list.AddLine(sortingLayer, orderInLayer, GetTransform().Position().xy(), end->GetTransform().Position().xy(),
               width.value, color.WithAlpha(color.a * opacity));
}

}  // namespace inkfront
