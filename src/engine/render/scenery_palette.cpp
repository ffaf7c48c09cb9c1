/*
 * Finds palette colours by role name and reads a palette from a JSON asset. While loading, a
 * LoadError or FieldError becomes text in the caller's error string and an empty result.
 */
#include "engine/render/scenery_palette.h"

namespace ink {

const Color* SceneryPalette::Role(std::string_view role) const {
  struct Named {
    std::string_view name;
    Color SceneryPalette::*colour;
  };
  // The table holds pointers to members, so a lookup returns the address of the colour inside this
  // very palette, valid only while the palette lives. Names match exactly, case included.
  static constexpr Named kRoles[] = {{"skyTop", &SceneryPalette::skyTop}, {"skyHorizon", &SceneryPalette::skyHorizon},
                                     {"sun", &SceneryPalette::sun},       {"cloud", &SceneryPalette::cloud},
                                     {"far", &SceneryPalette::far},       {"middle", &SceneryPalette::middle},
                                     {"near", &SceneryPalette::near},     {"ground", &SceneryPalette::ground},
                                     {"birds", &SceneryPalette::birds}};
  for (const Named& n : kRoles)
    if (n.name == role) return &(this->*n.colour);
  return nullptr;
}

std::optional<SceneryPalette> LoadSceneryPalette(const std::string& name, std::string* error) {
  const std::string asset = "SO/Scenery/" + name;
  try {
    const std::string file = Assets::PathOf(asset, ".json", "scenery palette").string();
    // Working on a copy lets the version be erased without changing the loaded document. A missing
    // version reads as 0 and is refused.
    Json doc = *Assets::Json(asset);
    if (!doc.is_object() || doc.value("version", 0) != 1) throw LoadError(file + ": expected \"version\": 1");
    doc.erase("version");
    SceneryPalette palette;
    LoadContext ctx;
    ctx.file = file;
    try {
      FieldCodec<SceneryPalette>::Read(doc, palette, ctx);
    } catch (const FieldError& e) {
      throw LoadError(file + ": " + e.what());
    }
    return palette;
  } catch (const LoadError& e) {
    if (error) *error = e.what();
  }
  return std::nullopt;
}

}  // namespace ink
