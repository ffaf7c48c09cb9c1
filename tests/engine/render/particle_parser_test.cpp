// The particle effect file format: a full layer reads back, bad values fail clearly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/render/particle_effect.h"
#include "engine/render/sprite_library.h"
#include "render_test_support.h"

namespace ink {
namespace {

// Feeds JSON text to ParseParticleEffect and checks both outcomes. The first test reads a document
// with two layers and compares parsed fields with the text. The parameterised test takes a table
// of broken documents and expects a false result, an error text naming the file and the offending
// place, and the same file name in the error log. The sprite library is handed to the parser
// because a layer may refer to a sprite, which is loaded while parsing.
TEST(ParticleParser, ReadsEverySetting) {
  SpriteLibrary sprites(test::AssetRoot());
  std::string error;
  const auto effect = ParseParticleEffect(R"({"version": 1, "layers": [
      {"name": "a", "duration": 0.3, "looping": true, "rate": 12, "bursts": [{"time": 0.1, "count": [2, 4]}],
       "maxParticles": 40, "lifetime": [0.5, 1], "speed": 3, "direction": 45, "spread": 30, "radius": 0.1,
       "size": [0.1, 0.2], "rotation": [0, 90], "spin": [-10, 10], "gravity": [0, -9.8], "drag": 0.5,
       "ground": {"height": 0.5, "bounce": 0.2, "friction": 0.9}, "sizeOverLife": [[0, 1], [1, 0]],
       "colorOverLife": [{"time": 0, "color": "#ff000080"}], "shape": "streak", "streak": 0.05, "space": "world"},
      {"bursts": [{"count": 1}], "shape": "sprite", "sprite": "Effects/sprites/sleeve", "space": "local"}]})",
                                          "full.json", &sprites, &error);
  ASSERT_TRUE(effect) << error;
  // ASSERT rather than EXPECT, because the code below indexes both layers and would read past the
  // end if there were fewer.
  ASSERT_EQ(effect->layers.size(), 2u);
  const ParticleLayer& a = effect->layers[0];
  EXPECT_EQ(a.name, "a");
  EXPECT_TRUE(a.looping);
  EXPECT_FLOAT_EQ(a.duration, 0.3f);
  EXPECT_FLOAT_EQ(a.rate, 12);
  ASSERT_EQ(a.bursts.size(), 1u);
  EXPECT_EQ(a.bursts[0].minCount, 2);
  EXPECT_EQ(a.bursts[0].maxCount, 4);
  EXPECT_EQ(a.maxParticles, 40);
  EXPECT_FLOAT_EQ(a.lifetime.max, 1);
  EXPECT_FLOAT_EQ(a.speed.min, 3);
  // A single number stands for a range with equal ends: "speed": 3 gives min 3 and max 3, while
  // "lifetime": [0.5, 1] keeps its two.
  EXPECT_FLOAT_EQ(a.speed.max, 3);
  EXPECT_FLOAT_EQ(a.spread, 30);
  EXPECT_EQ(a.gravity, (Vec2{0, -9.8f}));
  // The text has no enabled field; giving a ground object is what turns it on.
  EXPECT_TRUE(a.ground.enabled);
  EXPECT_FLOAT_EQ(a.ground.height, 0.5f);
  EXPECT_EQ(a.sizeOverLife.keys.size(), 2u);
  EXPECT_EQ(a.shape, ParticleShape::Streak);
  EXPECT_FLOAT_EQ(a.streak, 0.05f);
  const ParticleLayer& b = effect->layers[1];
  EXPECT_EQ(b.shape, ParticleShape::Sprite);
  EXPECT_EQ(b.space, SimulationSpace::Local);
  ASSERT_TRUE(b.sprite);
  EXPECT_GT(b.sprite->TriangleCount(), 0u);
}

// One broken document. Each entry of mentions must occur somewhere in the error text, in no set
// order, so a case pins the layer, field or reason without fixing the whole wording.
struct BadEffect {
  const char* name;
  std::string json;
  std::vector<std::string> mentions;  // besides the file name
};

class ParticleParserErrorTest : public ::testing::TestWithParam<BadEffect> {};

TEST_P(ParticleParserErrorTest, FailsWithAMessageNamingTheFileAndLayer) {
  SpriteLibrary sprites(test::AssetRoot());
  // The log outlives a single case and the cases share one file name, so an earlier case's entry
  // could satisfy the last check if it were not cleared here.
  Log::Clear();
  std::string error;
  // The file name is just a label here: the JSON comes from the first argument, and the path is
  // expected to reappear in the messages.
  EXPECT_FALSE(ParseParticleEffect(GetParam().json, "Effects/broken.json", &sprites, &error));
  EXPECT_NE(error.find("Effects/broken.json"), std::string::npos) << error;
  for (const std::string& m : GetParam().mentions) EXPECT_NE(error.find(m), std::string::npos) << "'" << m << "' missing from: " << error;
  EXPECT_TRUE(Log::Contains("Effects/broken.json", LogLevel::Error));
}

// A good first layer, then the layer under test.
std::string Second(const std::string& layer) {
  // Layers count from 0, so the good one is layer 0 and the inserted one layer 1. Messages must
  // say "layer 1", which a parser that blamed the first layer every time would fail. The argument
  // must be a complete JSON object, as it is pasted in unchanged.
  return R"({"version": 1, "layers": [{"name": "ok", "bursts": [{"count": 1}]}, )" + layer + "]}";
}

// Errors at the top level or in the JSON itself use whole documents; layer errors go through
// Second. Indices inside a layer count from 0 too: in CurveGoingBack the times are 0.5 and then
// 0.2, so key 1 is at fault, and in BurstAfterTheEnd the single burst, at 1.5 s in a duration of
// 1, is burst 0. Case names become part of the test names, so they must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    BadInput, ParticleParserErrorTest,
    ::testing::Values(
        BadEffect{"Truncated", R"({"version": 1, "layers": [{"rate": 3})", {"not valid JSON"}},
        BadEffect{"NoLayers", R"({"version": 1, "layers": []})", {"'layers'", "at least 1"}},
        BadEffect{"WrongVersion", R"({"version": 3, "layers": [{"rate": 1}]})", {"'version'"}},
        BadEffect{"UnknownTopField", R"({"version": 1, "layers": [{"rate": 1}], "loop": true})", {"unknown field 'loop'"}},
        BadEffect{"UnknownLayerField", Second(R"({"name": "smoke", "rate": 1, "colour": "#fff"})"), {"layer 1 (smoke)", "unknown field 'colour'"}},
        BadEffect{"EmitsNothing", Second(R"({"lifetime": 1})"), {"layer 1", "emits nothing"}},
        BadEffect{"NegativeRate", Second(R"({"rate": -5})"), {"layer 1", "'rate'", "negative"}},
        BadEffect{"ZeroDuration", Second(R"({"rate": 5, "duration": 0})"), {"layer 1", "'duration'"}},
        BadEffect{"ZeroLifetime", Second(R"({"rate": 5, "lifetime": [0, 1]})"), {"layer 1", "'lifetime' min"}},
        BadEffect{"RangeUpsideDown", Second(R"({"rate": 5, "lifetime": [2, 1]})"), {"layer 1", "'lifetime'", "above max"}},
        BadEffect{"RangeOfThree", Second(R"({"rate": 5, "speed": [1, 2, 3]})"), {"layer 1", "'speed'"}},
        BadEffect{"NegativeSize", Second(R"({"rate": 5, "size": -0.1})"), {"layer 1", "'size'"}},
        BadEffect{"SpeedAsText", Second(R"({"rate": 5, "speed": "fast"})"), {"layer 1", "'speed'", "must be a number"}},
        BadEffect{"ZeroMaxParticles", Second(R"({"rate": 5, "maxParticles": 0})"), {"layer 1", "'maxParticles'"}},
        BadEffect{"FractionalMaxParticles", Second(R"({"rate": 5, "maxParticles": 2.5})"), {"layer 1", "'maxParticles'", "whole number"}},
        BadEffect{"BurstAfterTheEnd", Second(R"({"duration": 1, "bursts": [{"time": 1.5, "count": 3}]})"), {"layer 1", "burst 0", "'time'"}},
        BadEffect{"NegativeBurstCount", Second(R"({"bursts": [{"count": -3}]})"), {"layer 1", "burst 0", "'count'"}},
        BadEffect{"UnknownBurstField", Second(R"({"bursts": [{"count": 3, "every": 2}]})"), {"layer 1", "burst 0", "unknown field 'every'"}},
        BadEffect{"SpreadBeyondACircle", Second(R"({"rate": 5, "spread": 400})"), {"layer 1", "'spread'"}},
        BadEffect{"UnknownShape", Second(R"({"rate": 5, "shape": "triangle"})"), {"layer 1", "'shape'", "\"triangle\""}},
        BadEffect{"SpriteWithoutName", Second(R"({"rate": 5, "shape": "sprite"})"), {"layer 1", "missing field 'sprite'"}},
        BadEffect{"SpriteMissing", Second(R"({"rate": 5, "shape": "sprite", "sprite": "Effects/sprites/none"})"),
                  {"layer 1", "'sprite'", "Effects/sprites/none", "cannot be loaded"}},
        BadEffect{"SpriteOnACircle", Second(R"({"rate": 5, "sprite": "Effects/sprites/sleeve"})"), {"layer 1", "'sprite'", "only"}},
        BadEffect{"StreakOnASquare", Second(R"({"rate": 5, "shape": "square", "streak": 0.1})"), {"layer 1", "'streak'", "only"}},
        BadEffect{"GroundInLocalSpace", Second(R"({"rate": 5, "space": "local", "ground": {"height": 0}})"), {"layer 1", "'ground'", "world"}},
        BadEffect{"BounceAboveOne", Second(R"({"rate": 5, "ground": {"bounce": 1.5}})"), {"layer 1", "'ground': 'bounce'"}},
        BadEffect{"CurveKeyOutOfLife", Second(R"({"rate": 5, "sizeOverLife": [[0, 1], [1.5, 0]]})"), {"layer 1", "'sizeOverLife' key 1"}},
        BadEffect{"CurveGoingBack", Second(R"({"rate": 5, "sizeOverLife": [[0.5, 1], [0.2, 0]]})"), {"layer 1", "'sizeOverLife' key 1", "goes back"}},
        BadEffect{"GradientKeyWithoutColour", Second(R"({"rate": 5, "colorOverLife": [{"time": 0}]})"),
                  {"layer 1", "'colorOverLife' key 0", "missing field 'color'"}},
        BadEffect{"GradientBadColour", Second(R"({"rate": 5, "colorOverLife": [{"time": 0, "color": "red"}]})"),
                  {"layer 1", "'colorOverLife' key 0", "\"red\""}},
        BadEffect{"EmptyGradient", Second(R"({"rate": 5, "colorOverLife": []})"), {"layer 1", "'colorOverLife'"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ink
