// The vector sprite file format: what it accepts, and clear errors for what it must not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/render/sprite_library.h"
#include "engine/render/vector_sprite.h"
#include "render_test_support.h"

namespace ink {
namespace {

// Feeds JSON text to ParseVectorSprite and checks both sides of the format: good input gives the
// expected shapes, size and mesh, and bad input gives no sprite but a message that says where the
// fault is. The bad cases are rows of a table, run one by one through a single parameterised test.
// The last test goes through SpriteLibrary and real asset files, where a name is looked up twice
// to see that neither a sprite nor a failure is handled anew.
TEST(SpriteParser, ReadsEveryShapeKindWithItsFields) {
  std::string error;
  const auto sprite = ParseVectorSprite(R"({
      "version": 1, "pivot": [0.5, 0], "size": [2, 3],
      "shapes": [
        {"type": "polygon", "color": "#ff000080", "points": [[0, 0], [1, 0], [0, 1]]},
        {"type": "polyline", "color": [0, 1, 0], "width": 0.1, "points": [[0, 0], [1, 1]], "join": "round", "cap": "square", "closed": false},
        {"type": "circle", "color": "#0000ff", "center": [1, 2], "radius": 0.5},
        {"type": "ring", "color": [1, 1, 1, 0.25], "center": [0, 0], "inner": 0.2, "outer": 0.3},
        {"type": "arc", "color": "#000000", "center": [0, 0], "radius": 1, "from": -45, "to": 45, "width": 0.05, "cap": "round"}]})",
                                        "figure.json", &error);
  ASSERT_TRUE(sprite) << error;
  EXPECT_EQ(sprite->pivot, (Vec2{0.5f, 0}));
  EXPECT_EQ(sprite->size, (Vec2{2, 3}));
  ASSERT_EQ(sprite->shapes.size(), 5u);
  EXPECT_EQ(sprite->shapes[0].kind, ShapeKind::Polygon);
  // The last two hex digits are the alpha: 0x80 is 128 of 255.
  EXPECT_NEAR(sprite->shapes[0].color.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(sprite->shapes[1].join, LineJoin::Round);
  EXPECT_EQ(sprite->shapes[1].cap, LineCap::Square);
  // A colour given as three numbers has no alpha and becomes opaque.
  EXPECT_EQ(sprite->shapes[1].color, (Color{0, 1, 0, 1}));
  EXPECT_EQ(sprite->shapes[2].center, (Vec2{1, 2}));
  // A ring's "inner" goes to innerRadius and its "outer" to radius, the field that circles and
  // arcs use too.
  EXPECT_FLOAT_EQ(sprite->shapes[3].innerRadius, 0.2f);
  EXPECT_FLOAT_EQ(sprite->shapes[3].radius, 0.3f);
  EXPECT_FLOAT_EQ(sprite->shapes[4].fromDegrees, -45);
  EXPECT_EQ(sprite->shapes[4].cap, LineCap::Round);
}

TEST(SpriteParser, NativeSizeDefaultsToTheBoundsAndMeshesSitOnThePivot) {
  const auto sprite = ParseVectorSprite(R"({"version": 1, "pivot": [1, 1], "shapes": [
      {"type": "circle", "color": "#fff", "center": [1, 1], "radius": 0.5},
      {"type": "polyline", "color": "#fff", "width": 0.2, "points": [[1, 1], [3, 1]]}]})",
                                        "bounds.json");
  ASSERT_TRUE(sprite);
  // The circle starts at x = 0.5 and the line ends at x = 3 plus half its width, so the size is
  // 3.1 - 0.5 = 2.6. In y the circle alone decides, from 0.5 to 1.5.
  EXPECT_NEAR(sprite->size.x, 0.5f + 2 + 0.1f, 1e-5);
  EXPECT_NEAR(sprite->size.y, 1.0f, 1e-5);
  const SpriteMesh mesh = TessellateSprite(*sprite);
  // Chords may cut inside the true curve by the tessellation tolerance.
  EXPECT_NEAR(mesh.boundsMin.x, -0.5f, 5e-3);
  // Mesh points are relative to the pivot, so the line's end at 3 becomes 2. The mesh stops at the
  // end point itself, while the size above also counts half the line width beyond it.
  EXPECT_NEAR(mesh.boundsMax.x, 2.0f, 5e-3);
  EXPECT_NEAR(mesh.boundsMax.y, 0.5f, 5e-3);
}

// One row of the table of bad input. The name becomes part of the GoogleTest test name, so it must
// be unique and hold only letters, digits or underscores. The mentions are fragments and not whole
// messages, so the wording around them can change without breaking a test.
struct BadSprite {
  const char* name;
  std::string json;
  std::vector<std::string> mentions;  // besides the file name
};

class SpriteParserErrorTest : public ::testing::TestWithParam<BadSprite> {};

TEST_P(SpriteParserErrorTest, FailsWithAMessageNamingTheFileAndPlace) {
  // The log is shared by the tests in a process, and the last check must find the error of this
  // parse and not one from an earlier row.
  Log::Clear();
  std::string error;
  EXPECT_FALSE(ParseVectorSprite(GetParam().json, "Sprites/broken.json", &error));
  EXPECT_NE(error.find("Sprites/broken.json"), std::string::npos) << error;
  // Each fragment has to be there; the loop reports the missing one together with the message that
  // was given.
  for (const std::string& m : GetParam().mentions) EXPECT_NE(error.find(m), std::string::npos) << "'" << m << "' missing from: " << error;
  // The error goes to the log as well, even though the caller asked for it as a string.
  EXPECT_TRUE(Log::Contains("Sprites/broken.json", LogLevel::Error));
}

// Puts a valid circle in front of the shape under test, which therefore has index 1. The messages
// must say "shape 1", which shows that shapes are counted from 0 and that the fault is not blamed
// on the first one.
std::string With(const std::string& shape) {
  return R"({"version": 1, "shapes": [{"type": "circle", "color": "#fff", "center": [0, 0], "radius": 1}, )" + shape + "]}";
}

// Faults of the document itself are written out in full; faults of a shape go through With. Some
// rows are near misses that a simpler check would let through: FlatPolygon has its three points,
// but on one line; ZeroLengthLine has two points, but equal ones; HugeCoordinate is a valid JSON
// number beyond the range of a float. In BowTie edge 0 runs from (0, 0) to (2, 2) and edge 2 from
// (2, 0) to (0, 1), and they meet at about (0.67, 0.67). A new row needs fragments that tell its
// error from the others.
INSTANTIATE_TEST_SUITE_P(
    BadInput, SpriteParserErrorTest,
    ::testing::Values(
        BadSprite{"NotJson", "{\"version\": 1, \"shapes\": [", {"not valid JSON", "line 1"}},
        BadSprite{"Empty", "", {"not valid JSON"}},
        BadSprite{"NotAnObject", "[1, 2]", {"must be an object"}},
        BadSprite{"NoVersion", R"({"shapes": []})", {"missing field 'version'"}},
        BadSprite{"FutureVersion", R"({"version": 2, "shapes": []})", {"'version'", "must be 1"}},
        BadSprite{"VersionAsText", R"({"version": "1", "shapes": []})", {"'version'"}},
        BadSprite{"UnknownTopField", R"({"version": 1, "shapes": [{"type": "circle", "color": "#fff", "center": [0, 0], "radius": 1}], "scale": 2})",
                  {"unknown field 'scale'"}},
        BadSprite{"NoShapes", R"({"version": 1, "shapes": []})", {"'shapes'", "at least 1"}},
        BadSprite{"ShapesNotArray", R"({"version": 1, "shapes": {}})", {"'shapes'", "must be an array"}},
        BadSprite{"ShapeNotObject", With("3"), {"shape 1", "must be an object"}},
        BadSprite{"UnknownType", With(R"({"type": "blob", "color": "#fff"})"), {"shape 1", "'type'", "\"blob\""}},
        BadSprite{"MissingType", With(R"({"color": "#fff"})"), {"shape 1", "missing field 'type'"}},
        BadSprite{"UnknownShapeField", With(R"({"type": "circle", "colour": "#fff", "color": "#fff", "center": [0, 0], "radius": 1})"),
                  {"shape 1 (circle)", "unknown field 'colour'"}},
        BadSprite{"NegativeRadius", With(R"({"type": "circle", "color": "#fff", "center": [0, 0], "radius": -1})"),
                  {"shape 1 (circle)", "'radius'", "greater than 0", "-1"}},
        BadSprite{"ZeroWidth", With(R"({"type": "polyline", "color": "#fff", "width": 0, "points": [[0, 0], [1, 0]]})"),
                  {"shape 1 (polyline)", "'width'"}},
        BadSprite{"NegativeWidth", With(R"({"type": "arc", "color": "#fff", "center": [0, 0], "radius": 1, "from": 0, "to": 90, "width": -0.1})"),
                  {"shape 1 (arc)", "'width'"}},
        BadSprite{"TwoPointPolygon", With(R"({"type": "polygon", "color": "#fff", "points": [[0, 0], [1, 0]]})"),
                  {"shape 1 (polygon)", "'points'", "at least 3"}},
        BadSprite{"FlatPolygon", With(R"({"type": "polygon", "color": "#fff", "points": [[0, 0], [1, 0], [2, 0]]})"),
                  {"shape 1 (polygon)", "no area"}},
        BadSprite{"BowTie", With(R"({"type": "polygon", "color": "#fff", "points": [[0, 0], [2, 2], [2, 0], [0, 1]]})"),
                  {"shape 1 (polygon)", "cross", "edge 0", "edge 2"}},
        BadSprite{"OnePointLine", With(R"({"type": "polyline", "color": "#fff", "width": 1, "points": [[0, 0]]})"),
                  {"shape 1 (polyline)", "at least 2"}},
        BadSprite{"ZeroLengthLine", With(R"({"type": "polyline", "color": "#fff", "width": 1, "points": [[2, 2], [2, 2]]})"),
                  {"shape 1 (polyline)", "no length"}},
        BadSprite{"PointWithThreeNumbers", With(R"({"type": "polygon", "color": "#fff", "points": [[0, 0], [1, 0, 5], [0, 1]]})"),
                  {"shape 1 (polygon)", "point 1"}},
        BadSprite{"PointsAsText", With(R"({"type": "polygon", "color": "#fff", "points": "0,0 1,0 0,1"})"),
                  {"shape 1 (polygon)", "'points'", "must be an array"}},
        BadSprite{"CoordinateAsText", With(R"({"type": "circle", "color": "#fff", "center": ["0", 0], "radius": 1})"),
                  {"shape 1 (circle)", "'center' x", "must be a number"}},
        BadSprite{"HugeCoordinate", With(R"({"type": "circle", "color": "#fff", "center": [1e300, 0], "radius": 1})"),
                  {"shape 1 (circle)", "'center' x"}},
        BadSprite{"ShortHexColour", With(R"({"type": "circle", "color": "#12345", "center": [0, 0], "radius": 1})"),
                  {"shape 1 (circle)", "'color'", "#12345"}},
        BadSprite{"ColourChannelAboveOne", With(R"({"type": "circle", "color": [1, 2, 0], "center": [0, 0], "radius": 1})"),
                  {"shape 1 (circle)", "'color' channel 1", "between 0 and 1"}},
        BadSprite{"RingInsideOut", With(R"({"type": "ring", "color": "#fff", "center": [0, 0], "inner": 2, "outer": 1})"),
                  {"shape 1 (ring)", "'inner'", "smaller than 'outer'"}},
        BadSprite{"EmptyArc", With(R"({"type": "arc", "color": "#fff", "center": [0, 0], "radius": 1, "from": 30, "to": 30, "width": 0.1})"),
                  {"shape 1 (arc)", "'to'"}},
        BadSprite{"UnknownJoin", With(R"({"type": "polyline", "color": "#fff", "width": 1, "join": "mitre", "points": [[0, 0], [1, 0]]})"),
                  {"shape 1 (polyline)", "'join'", "\"mitre\""}},
        BadSprite{"ClosedAsText", With(R"({"type": "polyline", "color": "#fff", "width": 1, "closed": "yes", "points": [[0, 0], [1, 0]]})"),
                  {"shape 1 (polyline)", "'closed'", "true or false"}},
        BadSprite{"NegativeSize", R"({"version": 1, "size": [1, -1], "shapes": [{"type": "circle", "color": "#fff", "center": [0, 0], "radius": 1}]})",
                  {"'size'"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpriteLibrary, LoadsByNameOnceAndReportsMissingFiles) {
  // Reads the real asset folder, so the sprite named below has to exist there.
  SpriteLibrary library(test::AssetRoot());
  const auto first = library.Get("Effects/sprites/sleeve");
  ASSERT_TRUE(first);
  EXPECT_GT(first->TriangleCount(), 0u);
  // Compares pointers, not contents: the second request must return the very same mesh.
  EXPECT_EQ(library.Get("Effects/sprites/sleeve"), first);

  // Cleared here so that the count at the end covers only the requests for the missing sprite.
  Log::Clear();
  std::string error;
  EXPECT_FALSE(library.Get("Effects/sprites/no_such_sprite", &error));
  EXPECT_NE(error.find("no_such_sprite.json"), std::string::npos) << error;
  EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
  EXPECT_FALSE(library.Get("Effects/sprites/no_such_sprite"));
  // Two requests for the missing file leave one logged error, so something that asks for it each
  // frame does not fill the log. The second request also shows that the error argument can be left
  // out.
  EXPECT_EQ(Log::Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace ink
