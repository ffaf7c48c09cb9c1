// Triangulation and stroking: the triangles must cover exactly the shape, seen both in the mesh
// and in rendered pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/tessellator.h"
#include "render_test_support.h"

namespace ink {
namespace {

using test::Canvas;
using test::kBlack;
using test::kWhite;

SpriteMesh MeshFrom(const std::string& shapes) {
  std::string error;
  auto sprite = ParseVectorSprite(R"({"version": 1, "shapes": [)" + shapes + "]}", "test.json", &error);
  EXPECT_TRUE(sprite) << error;
  return sprite ? TessellateSprite(*sprite) : SpriteMesh{};
}

bool InsidePolygon(Vec2 p, const std::vector<Vec2>& poly) {
  bool inside = false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
        p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
      inside = !inside;
  }
  return inside;
}

struct PolygonCase {
  const char* name;
  std::vector<Vec2> points;
};

class TriangulationTest : public ::testing::TestWithParam<PolygonCase> {};

// The triangles' areas add up to the polygon's and every triangle lies inside it: no gaps, no
// overlaps, nothing outside.
TEST_P(TriangulationTest, CoversExactlyThePolygon) {
  const std::vector<Vec2>& poly = GetParam().points;
  const std::vector<int> tris = tess::TriangulatePolygon(poly);
  ASSERT_EQ(tris.size() % 3, 0u);
  double sum = 0;
  for (std::size_t t = 0; t < tris.size(); t += 3) {
    const Vec2 a = poly[tris[t]], b = poly[tris[t + 1]], c = poly[tris[t + 2]];
    const double area2 = Vec2::Cross(b - a, c - a);
    sum += std::fabs(area2);
    if (std::fabs(area2) > 1e-9) {
      EXPECT_TRUE(InsidePolygon((a + b + c) / 3, poly)) << "triangle " << t / 3 << " is outside";
    }
  }
  EXPECT_NEAR(sum, std::fabs(tess::SignedArea2(poly)), 1e-4 * std::fabs(tess::SignedArea2(poly)));
}

INSTANTIATE_TEST_SUITE_P(
    Polygons, TriangulationTest,
    ::testing::Values(
        PolygonCase{"L", {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}}},
        PolygonCase{"LClockwise", {{0, 3}, {1, 3}, {1, 1}, {4, 1}, {4, 0}, {0, 0}}},
        PolygonCase{"Star", {{0, 3}, {0.7f, 1}, {2.8f, 1}, {1.1f, -0.3f}, {1.8f, -2.4f}, {0, -1.1f}, {-1.8f, -2.4f},
                             {-1.1f, -0.3f}, {-2.8f, 1}, {-0.7f, 1}}},
        PolygonCase{"Comb", {{0, 0}, {7, 0}, {7, 3}, {6, 3}, {6, 1}, {5, 1}, {5, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 3}, {2, 3},
                             {2, 1}, {1, 1}, {1, 3}, {0, 3}}},
        PolygonCase{"CollinearPoints", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {1.5f, 2}, {0, 2}, {0, 1}}},
        PolygonCase{"Spiral", {{0, 0}, {6, 0}, {6, 6}, {1, 6}, {1, 2}, {4, 2}, {4, 4}, {3, 4}, {3, 3}, {2, 3}, {2, 5}, {5, 5},
                               {5, 1}, {0, 1}}},
        PolygonCase{"MagazineCurve", {{0, 0}, {0.3f, 0}, {0.42f, 0.5f}, {0.6f, 1.0f}, {0.3f, 1.05f}, {0.14f, 0.55f}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Tessellation, ConcaveLShapeRendersWithItsNotchEmpty) {
  Canvas canvas(80, 80);
  ASSERT_TRUE(canvas);
  // Pixel coordinates (the canvas view is the identity, y down).
  const SpriteMesh mesh = MeshFrom(R"({"type": "polygon", "color": "#ffffff",
      "points": [[10, 10], [60, 10], [60, 30], [30, 30], [30, 70], [10, 70]]})");
  canvas.renderer->DrawSprite(mesh, Affine2::Identity());
  for (auto [x, y] : {std::pair{20, 20}, {50, 20}, {20, 60}, {28, 40}, {58, 12}}) EXPECT_EQ(canvas.At(x, y), kWhite) << x << "," << y;
  for (auto [x, y] : {std::pair{45, 50}, {33, 33}, {58, 65}, {5, 5}, {70, 40}}) EXPECT_EQ(canvas.At(x, y), kBlack) << x << "," << y;
}

// The software renderer fills uniform axis-aligned triangle pairs as integer rectangles; unless
// avoided, straight shapes get seams and steps against their fringes.
TEST(Tessellation, AxisAlignedShapesHaveNoSeams) {
  Canvas canvas(120, 60);
  ASSERT_TRUE(canvas);
  const SpriteMesh mesh = MeshFrom(R"(
      {"type": "polygon", "color": "#ffffff", "points": [[10.3, 5.3], [50.6, 5.3], [50.6, 25.7], [10.3, 25.7]]},
      {"type": "polyline", "color": "#ffffff", "width": 9.4,
       "points": [[5.2, 42.3], [30.7, 42.3], [55.1, 42.3], [80.9, 42.3], [110.4, 42.3]]})");
  canvas.renderer->DrawSprite(mesh, Affine2::Identity());
  for (int x = 11; x <= 49; ++x)
    for (int y = 6; y <= 24; ++y) ASSERT_EQ(canvas.At(x, y), kWhite) << "rectangle at " << x << "," << y;
  for (int x = 6; x <= 109; ++x)
    for (int y = 38; y <= 46; ++y) ASSERT_EQ(canvas.At(x, y), kWhite) << "line at " << x << "," << y;
  // Rows and columns just beyond the edges get fringe, never full colour.
  for (int x = 12; x <= 48; ++x) EXPECT_LT(canvas.At(x, 4).r, 255) << x;
}

struct StrokeCase {
  const char* name;
  const char* shape;
  int x, y;
  bool coloured;
};

class StrokeTest : public ::testing::TestWithParam<StrokeCase> {};

// Joins and caps reach exactly as far as their geometry: the probes sit between the outlines of
// the different kinds.
TEST_P(StrokeTest, CoversWhatItsJoinAndCapCover) {
  Canvas canvas(100, 100);
  ASSERT_TRUE(canvas);
  canvas.renderer->DrawSprite(MeshFrom(GetParam().shape), Affine2::Identity());
  EXPECT_EQ(canvas.At(GetParam().x, GetParam().y), GetParam().coloured ? kWhite : kBlack);
}

// A peak at (50, 20) of two 10-wide segments: the miter tip reaches y = 8.8, a round join y = 15,
// a bevel y = 17.8. A horizontal 10-wide line ends at x = 80: a square or round cap reaches 85.
#define PEAK(join) R"({"type": "polyline", "color": "#fff", "width": 10, "join": ")" join R"(", "points": [[20, 80], [50, 20], [80, 80]]})"
#define BAR(cap) R"({"type": "polyline", "color": "#fff", "width": 10, "cap": ")" cap R"(", "points": [[20, 50], [80, 50]]})"
INSTANTIATE_TEST_SUITE_P(
    Joins, StrokeTest,
    ::testing::Values(StrokeCase{"MiterTip", PEAK("miter"), 50, 11, true}, StrokeCase{"RoundTip", PEAK("round"), 50, 11, false},
                      StrokeCase{"RoundShoulder", PEAK("round"), 50, 16, true}, StrokeCase{"BevelShoulder", PEAK("bevel"), 50, 15, false},
                      StrokeCase{"BevelBody", PEAK("bevel"), 50, 19, true}, StrokeCase{"InsideOfThePeak", PEAK("miter"), 50, 40, false},
                      StrokeCase{"AlongTheLeg", PEAK("round"), 35, 50, true}, StrokeCase{"ButtEnd", BAR("butt"), 83, 50, false},
                      StrokeCase{"SquareEnd", BAR("square"), 83, 50, true}, StrokeCase{"RoundEnd", BAR("round"), 83, 50, true},
                      StrokeCase{"RoundCorner", BAR("round"), 84, 45, false}, StrokeCase{"SquareCorner", BAR("square"), 84, 45, true},
                      StrokeCase{"RoundStart", BAR("round"), 16, 50, true}),
    [](const auto& info) { return std::string(info.param.name); });
#undef PEAK
#undef BAR

float DistanceToPolyline(Vec2 p, const std::vector<Vec2>& line) {
  float best = 1e30f;
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const Vec2 a = line[i], ab = line[i + 1] - a;
    const float t = std::clamp(Vec2::Dot(p - a, ab) / ab.LengthSquared(), 0.0f, 1.0f);
    best = std::min(best, Vec2::Distance(p, a + ab * t));
  }
  return best;
}

// Inside one segment's rectangle by `margin`.
bool InsideASegment(Vec2 p, const std::vector<Vec2>& line, float halfWidth, float margin) {
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const Vec2 a = line[i], ab = line[i + 1] - a;
    const float length = ab.Length(), along = Vec2::Dot(p - a, ab) / length;
    const float across = std::fabs(Vec2::Cross(ab, p - a)) / length;
    if (along > margin && along < length - margin && across < halfWidth - margin) return true;
  }
  return false;
}

// Every pixel well inside a stroke is fully covered: no cracks where caps, joins and segments
// meet, including sharp turns on segments shorter than the stroke is wide. Round joins and caps
// cover everything near the line; every join covers its segments.
TEST(Tessellation, StrokesHaveNoCracks) {
  const std::vector<Vec2> line = {{20, 30}, {90, 40}, {60, 60}, {66, 66}, {30, 150}, {100, 170}, {175, 30}, {182, 40}, {150, 190}};
  std::string points;
  for (Vec2 p : line) points += (points.empty() ? "[" : ", [") + std::to_string(p.x) + ", " + std::to_string(p.y) + "]";
  for (const char* join : {"round", "bevel", "miter"}) {
    Canvas canvas(200, 200);
    ASSERT_TRUE(canvas);
    canvas.renderer->DrawSprite(
        MeshFrom(std::string(R"({"type": "polyline", "color": "#fff", "width": 17, "cap": "round", "join": ")") + join +
                 R"(", "points": [)" + points + "]}"),
        Affine2::Identity());
    SDL_Surface* frame = canvas.Frame();
    const bool round = std::string(join) == "round";
    int cracks = 0;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 200; ++x) {
        const Vec2 centre{x + 0.5f, y + 0.5f};
        const bool inside = InsideASegment(centre, line, 8.5f, 1.5f) || (round && DistanceToPolyline(centre, line) < 8.5f - 1.5f);
        // Fringes of inner outlines blend white on white a level or two darker; a crack is black.
        if (inside && test::PixelOf(frame, x, y).r < 240) ++cracks;
      }
    EXPECT_EQ(cracks, 0) << join << " joins";
  }
}

TEST(Tessellation, RingsArcsAndClosedLinesLeaveTheirInsidesEmpty) {
  Canvas canvas(200, 100);
  ASSERT_TRUE(canvas);
  canvas.renderer->DrawSprite(MeshFrom(R"(
      {"type": "ring", "color": "#fff", "center": [40, 50], "inner": 20, "outer": 30},
      {"type": "arc", "color": "#fff", "center": [110, 50], "radius": 25, "from": 0, "to": 90, "width": 6},
      {"type": "polyline", "color": "#fff", "width": 4, "closed": true, "points": [[150, 20], [190, 20], [190, 80], [150, 80]]})"),
                              Affine2::Identity());
  EXPECT_EQ(canvas.At(40, 50), kBlack);  // the hole
  EXPECT_EQ(canvas.At(65, 50), kWhite);  // the band
  EXPECT_EQ(canvas.At(40, 75), kWhite);
  EXPECT_EQ(canvas.At(75, 50), kBlack);  // beyond the outer radius
  // The arc runs from +x towards +y, which is down on this canvas.
  EXPECT_EQ(canvas.At(110 + 18, 50 + 18), kWhite);
  EXPECT_EQ(canvas.At(110 - 25, 50), kBlack);
  EXPECT_EQ(canvas.At(110 + 18, 50 - 18), kBlack);
  EXPECT_EQ(canvas.At(170, 50), kBlack);  // inside the closed outline
  for (auto [x, y] : {std::pair{170, 20}, {190, 50}, {150, 50}, {170, 80}, {190, 80}}) EXPECT_EQ(canvas.At(x, y), kWhite) << x << "," << y;
}

TEST(Tessellation, EveryOutlineHasTheShapeOnItsLeft) {
  const SpriteMesh mesh = MeshFrom(R"(
      {"type": "polygon", "color": "#fff", "points": [[0, 0], [0, 3], [4, 3], [4, 0]]},
      {"type": "circle", "color": "#fff", "center": [0, 0], "radius": 1},
      {"type": "ring", "color": "#fff", "center": [0, 0], "inner": 1, "outer": 2},
      {"type": "polyline", "color": "#fff", "width": 0.5, "join": "round", "cap": "round", "points": [[0, 0], [2, 1], [0, 2]]},
      {"type": "polyline", "color": "#fff", "width": 0.5, "closed": true, "points": [[0, 0], [2, 0], [2, 2]]})");
  ASSERT_EQ(mesh.shapes.size(), 5u);
  // Signed areas: an outer outline is counter-clockwise, a hole's clockwise; together they give
  // the shape's area, which the triangles must match.
  for (std::size_t s = 0; s < mesh.shapes.size(); ++s) {
    const MeshShape& shape = mesh.shapes[s];
    double outlines = 0, triangles = 0;
    for (std::uint32_t l = shape.firstLoop; l < shape.firstLoop + shape.loopCount; ++l) {
      std::vector<Vec2> pts;
      for (std::uint32_t k = 0; k < mesh.loops[l].count; ++k) {
        const SDL_FPoint p = mesh.vertices[mesh.loopVertices[mesh.loops[l].first + k]].position;
        pts.push_back({p.x, p.y});
      }
      outlines += tess::SignedArea2(pts) / 2;
    }
    for (std::uint32_t i = shape.firstIndex; i < shape.firstIndex + shape.indexCount; i += 3) {
      auto at = [&](int k) { const SDL_FPoint p = mesh.vertices[mesh.indices[i + k]].position; return Vec2{p.x, p.y}; };
      triangles += std::fabs(Vec2::Cross(at(1) - at(0), at(2) - at(0))) / 2;
    }
    EXPECT_GT(outlines, 0) << "shape " << s;
    EXPECT_NEAR(outlines, triangles, 0.01 * triangles) << "shape " << s;
  }
}

}  // namespace
}  // namespace ink
