#pragma once
// A scenery palette: the colours of one place at one time of day (a sky, the sun, clouds, three
// rows of scenery and the ground), authored as assets/SO/Scenery/<name>.json:
//   { "version": 1, "skyTop": "#8fb3cf", "skyHorizon": "#f1dcb4", "sun": "#fff4d0", "sunHeight": 6, ... }
// A layer's `role` is the name of one of the colour fields.
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/object/fields.h"

namespace ink {

struct SceneryPalette {
  Color skyTop{0.62f, 0.74f, 0.84f, 1};
  Color skyHorizon{0.93f, 0.9f, 0.82f, 1};
  Color sun{1, 0.96f, 0.82f, 1};
  Color cloud{1, 1, 1, 0.8f};
  Color far{0.8f, 0.8f, 0.78f, 1};
  Color middle{0.66f, 0.66f, 0.64f, 1};
  Color near{0.5f, 0.52f, 0.48f, 1};
  Color ground{0.36f, 0.42f, 0.29f, 1};
  Color birds{0.2f, 0.2f, 0.22f, 1};
  float sunHeight = 6;  // world units above the ground
  float skyTopY = 9;    // where the sky reaches its top colour

  static void Describe(FieldList<SceneryPalette>& f) {
    f.Field("skyTop", &SceneryPalette::skyTop)
        .Field("skyHorizon", &SceneryPalette::skyHorizon)
        .Field("sun", &SceneryPalette::sun)
        .Field("cloud", &SceneryPalette::cloud)
        .Field("far", &SceneryPalette::far)
        .Field("middle", &SceneryPalette::middle)
        .Field("near", &SceneryPalette::near)
        .Field("ground", &SceneryPalette::ground)
        .Field("birds", &SceneryPalette::birds)
        .Field("sunHeight", &SceneryPalette::sunHeight)
        .Field("skyTopY", &SceneryPalette::skyTopY);
  }
  // The colour a layer of `role` takes; null for a name that is no colour of the palette.
  const Color* Role(std::string_view role) const;
};

// The palette "SO/Scenery/<name>"; nothing when the name is refused, the file is missing or
// broken, with the reason (naming the file) in `error`.
std::optional<SceneryPalette> LoadSceneryPalette(const std::string& name, std::string* error = nullptr);

}  // namespace ink
