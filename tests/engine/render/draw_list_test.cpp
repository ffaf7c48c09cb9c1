// Draw order: sorting layer, then order in layer, then submission.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/render/draw_list.h"
#include "render_test_support.h"

namespace ink {
namespace {

// Fills a DrawList, draws it onto a 40 by 40 canvas and reads back single pixels to learn which
// item ended on top. The parameterised test feeds each case's submissions in their given order,
// all of them covering the centre, so the centre pixel must have the colour that sorts last. The
// other test mixes callbacks with a sprite and also records the order in which the callbacks run.
struct Submission {
  int layer, order;
  Color color;
};

struct OrderCase {
  const char* name;
  std::vector<Submission> submissions;
  Pixel winner;  // the colour on top where all of them overlap
};

class DrawOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(DrawOrderTest, TopmostIsTheLastAfterSorting) {
  test::Canvas canvas(40, 40);
  ASSERT_TRUE(canvas);
  DrawList list;
  int i = 0;
  for (const Submission& s : GetParam().submissions) {
    // Alternate primitives so the order is the list's, not one renderer call's.
    if (i++ % 2) list.AddRect(s.layer, s.order, {5, 5}, {35, 35}, s.color);
    else list.AddCircle(s.layer, s.order, {20, 20}, 14, s.color);
  }
  list.Draw(*canvas.renderer);
  EXPECT_EQ(canvas.At(20, 20), GetParam().winner);
}

constexpr Color kR{1, 0, 0, 1}, kG{0, 1, 0, 1}, kB{0, 0, 1, 1};
// The limits catch a sort that compares by subtraction, since 0 - kMin does not fit in an int. In
// the case using them layer 0 sorts after kMin and -1, and within it kMax beats kMin, so red wins.
constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
INSTANTIATE_TEST_SUITE_P(
    Orders, DrawOrderTest,
    ::testing::Values(OrderCase{"LaterSubmissionWinsATie", {{0, 0, kR}, {0, 0, kG}, {0, 0, kB}}, {0, 0, 255}},
                      OrderCase{"HigherOrderWinsInALayer", {{0, 5, kR}, {0, 1, kG}, {0, -3, kB}}, {255, 0, 0}},
                      OrderCase{"LayerBeatsOrder", {{1, -100, kR}, {0, 100, kG}, {0, 50, kB}}, {255, 0, 0}},
                      OrderCase{"NegativeLayersGoBehind", {{-1, 0, kR}, {0, 0, kG}, {-2, 9, kB}}, {0, 255, 0}},
                      OrderCase{"ExtremeLayersAndOrdersKeepTheirPlace",
                                {{0, kMax, kR}, {kMin, kMax, kB}, {0, kMin, kG}, {-1, kMax, kB}}, {255, 0, 0}},
                      OrderCase{"TieInLayerAndOrderKeepsSubmission", {{2, 1, kB}, {3, 0, kR}, {2, 1, kG}, {3, 0, kB}, {1, 7, kR}},
                                {0, 0, 255}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrawList, CustomItemsAndSpritesTakeTheirTurn) {
  test::Canvas canvas(40, 40);
  ASSERT_TRUE(canvas);
  VectorSprite sprite;
  VectorShape disc;
  disc.kind = ShapeKind::Circle;
  disc.radius = 12;
  disc.color = kG;
  sprite.shapes.push_back(disc);
  const SpriteMesh mesh = TessellateSprite(sprite);

  DrawList list;
  std::vector<int> calls;
  list.AddCustom(5, 0, [&](VectorRenderer& r) {
    calls.push_back(5);
    r.FillRect({0, 0}, {20, 40}, kR);
  });
  // The disc spans x 8 to 32, so it meets the rectangle at (15, 20) and leaves (3, 3) to the
  // rectangle alone.
  list.AddSprite(9, 0, mesh, Affine2::Translation({20, 20}));
  // Added last but in layer 1, so its callback runs before the one in layer 5; that is why calls
  // ends as {1, 5}.
  list.AddCustom(1, 0, [&](VectorRenderer&) { calls.push_back(1); });
  list.Draw(*canvas.renderer);
  EXPECT_EQ(calls, (std::vector<int>{1, 5}));
  EXPECT_EQ(canvas.At(15, 20), (Pixel{0, 255, 0}));  // the sprite is above the custom rectangle
  EXPECT_EQ(canvas.At(3, 3), (Pixel{255, 0, 0}));
  list.Clear();
  EXPECT_EQ(list.Size(), 0u);
}

}  // namespace
}  // namespace ink
