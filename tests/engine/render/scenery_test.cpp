// Scenery: where parallax layers put their copies, and the palettes the backdrop templates use.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/object/assets.h"
#include "engine/render/parallax_layer.h"
#include "engine/render/scenery_palette.h"

namespace ink {
namespace {

// Checks where parallax layers put their copies and whether the scenery data fits together.
// PlaceParallax is called directly with a camera, a drift and a view range, and the returned span
// must cover that view. The palette tests read the shipped assets: the roles named by the backdrop
// templates are collected first, then each palette is asked for all of them.
TEST(PlaceParallax, CopiesCoverTheWholeViewAndScrollByTheirShareOfTheCamera) {
  struct Case {
    float cameraX, parallax, drift;
    double time;
  };
  const Case cases[] = {{0, 0.15f, 0, 0}, {137, 0.15f, 0, 0}, {-95, 0.6f, 0, 0}, {12, 0.05f, 0.22f, 600}, {3, 1, 0, 0},
                        {5, 0.3f, -1.2f, 1e6}};
  const float spacing = 40, lo = -20, hi = 20, half = 11;
  for (const Case& c : cases) {
    const ParallaxSpan span = PlaceParallax(4, c.cameraX, c.parallax, c.drift, c.time, spacing, lo, hi,
                                            c.cameraX - half, c.cameraX + half);
    ASSERT_GT(span.count, 0) << c.cameraX;
    EXPECT_LE(span.firstX + lo, c.cameraX - half) << "no gap at the left edge, camera " << c.cameraX;
    EXPECT_GE(span.firstX + (span.count - 1) * spacing + hi, c.cameraX + half) << "none at the right";
    EXPECT_GE(span.firstX + hi, c.cameraX - half) << "the first copy is seen";
    // Every copy sits on the layer's own grid, moved by the camera's share and the drift.
    const double grid = 4 + c.cameraX * (1 - c.parallax) + c.drift * c.time;
    const double steps = (span.firstX - grid) / spacing;
    // The tolerance is needed for the last case: near -1.2 million a float moves in steps of
    // 0.125.
    EXPECT_NEAR(steps, std::round(steps), 1e-2) << c.cameraX;
  }
}

TEST(PlaceParallax, ALayerWithoutSpacingIsOneCopyOrNoneOutOfView) {
  // The copy spans 11 to 13, inside the view from 0 to 20.
  EXPECT_EQ(PlaceParallax(2, 10, 0, 0, 0, 0, -1, 1, 0, 20).count, 1);  // pinned to the view: 12
  EXPECT_FLOAT_EQ(PlaceParallax(2, 10, 0, 0, 0, 0, -1, 1, 0, 20).firstX, 12);
  // Here it spans 1 to 3 and ends before the view begins at 5.
  EXPECT_EQ(PlaceParallax(2, 10, 1, 0, 0, 0, -1, 1, 5, 20).count, 0);  // in the world at 2, view from 5
}

TEST(SceneryPalette, EveryPaletteLoadsAndHasEveryRoleTheBackdropTemplatesUse) {
  std::set<std::string> roles;
  for (const auto& entry : std::filesystem::directory_iterator(Assets::Root() / "Prefabs/Scenery")) {
    const Json& tpl = *Assets::Json("Prefabs/Scenery/" + entry.path().stem().string());
    for (const Json& child : tpl["object"]["children"])
      for (const Json& c : child["components"])
        if (c["type"] == "ParallaxLayer") roles.insert(c.value("role", std::string()));
  }
  // Without a minimum, templates that yielded no roles would let each palette pass unchecked.
  ASSERT_GE(roles.size(), 6u);
  int palettes = 0;
  for (const auto& entry : std::filesystem::directory_iterator(Assets::Root() / "SO/Scenery")) {
    std::string error;
    const auto palette = LoadSceneryPalette(entry.path().stem().string(), &error);
    ASSERT_TRUE(palette) << error;
    for (const std::string& role : roles) EXPECT_NE(palette->Role(role), nullptr) << entry.path() << " " << role;
    ++palettes;
  }
  EXPECT_GE(palettes, 8);
}

TEST(SceneryPalette, AMissingOrEscapingNameIsRefusedWithTheFileNamed) {
  std::string error;
  EXPECT_FALSE(LoadSceneryPalette("no such time of day", &error));
  EXPECT_NE(error.find("no such time of day"), std::string::npos) << error;
  EXPECT_FALSE(LoadSceneryPalette("../../Scenes/Training", &error));
  EXPECT_NE(error.find(".."), std::string::npos) << error;
}

}  // namespace
}  // namespace ink
