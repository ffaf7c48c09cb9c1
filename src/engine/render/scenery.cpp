/*
 * Hands a palette's colours to the layers, skies and main camera of a backdrop. Start calls the
 * parameterless Apply, which passes the palette to the other overload only once it has loaded, so
 * a failed load changes no colour.
 */
#include "engine/render/scenery.h"

#include "engine/base/log.h"
#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/parallax_layer.h"
#include "engine/render/scenery_palette.h"
#include "engine/render/sky_gradient.h"

namespace ink {

void Scenery::Start() { Apply(); }

bool Scenery::Apply() {
  if (palette.empty()) return true;  // the template's own colours
  std::string error;
  const auto colours = LoadSceneryPalette(palette, &error);
  if (!colours) {
    Log::Error("scenery '" + Owner().Name() + "': " + error);
    return false;
  }
  Apply(*colours);
  return true;
}

void Scenery::Apply(const SceneryPalette& colours) {
  for (ParallaxLayer* layer : Owner().GetComponentsInChildren<ParallaxLayer>(true)) {
    // A layer without a role keeps its own colour. An unknown role is logged and the remaining
    // layers are still coloured.
    if (layer->role.empty()) continue;
    const Color* colour = colours.Role(layer->role);
    if (!colour) {
      Log::Error("scenery '" + Owner().Name() + "': layer '" + layer->Owner().Name() + "' has role '" +
                 PrintableText(layer->role) + "', which is no palette colour");
      continue;
    }
    layer->color = *colour;
    if (layer->role == "sun") {
      Vec3 p = layer->GetTransform().LocalPosition();
      // Only the local height changes; x and z stay as they were.
      p.y = colours.sunHeight;
      layer->GetTransform().SetLocalPosition(p);
    }
  }
  for (SkyGradient* sky : Owner().GetComponentsInChildren<SkyGradient>(true)) {
    sky->horizon = colours.skyHorizon;
    sky->top = colours.skyTop;
    sky->topY = colours.skyTopY;
  }
  if (Camera* camera = Camera::Main(Owner().GetWorld())) camera->background = colours.skyHorizon;
}

}  // namespace ink
