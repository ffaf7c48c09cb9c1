#pragma once
// Scenery: the root of a backdrop template (Prefabs/Scenery/...). Before the first frame it
// colours every ParallaxLayer and SkyGradient below it from its palette, puts the sun at the
// palette's height and gives the main camera the palette's horizon as its clear colour, so one
// template serves every level with that level's place and time of day:
//   { "template": "Prefabs/Scenery/town", "override": { "Scenery": { "palette": "dusk" } } }
// A missing or broken palette is logged, naming the file, and the layers keep their own colours.
#include <string>

#include "engine/object/registry.h"

namespace ink {

struct SceneryPalette;

class Scenery : public Component {
 public:
  static void Describe(TypeBuilder<Scenery>& t) { t.Field("palette", &Scenery::palette); }
  std::string palette;  // "dusk" is assets/SO/Scenery/dusk.json

  void Start() override;
  // Colours the layers now; false when the palette could not be read (logged).
  bool Apply();
  void Apply(const SceneryPalette& colours);
};

}  // namespace ink
