/*
 * Lays out rectangles on a canvas with a 1920 by 1080 reference size and checks where they land in
 * window pixels, then tests text alignment and fill shapes on their own. Anchors and offsets are
 * in reference units with y up, while screen bounds are in window pixels with y down. In the
 * layout tests the order matters: set the screen size, call LayOut, and only then read bounds. The
 * fill tests hold the point test and the triangle builder to the same answer.
 */
#include <gtest/gtest.h>

#include "engine/ui/fill_geometry.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace ink {
namespace {

using LayoutTest = test::UiFixture;

TEST_F(LayoutTest, TopRightButtonStaysInTheCornerAtEveryWindowSize) {
  GameObject* button = Rect("Pause", {1, 1}, {-20, -20}, {200, 100});
  // The scales match the geometric mean of the width and height ratios. For 2340 by 1080 that is
  // the square root of 1.21875 * 1, about 1.104; for 1024 by 768, the square root of 0.533 *
  // 0.711, about 0.616.
  struct Case {
    Vec2 window;
    float scale;
  } cases[] = {{{1920, 1080}, 1}, {{1280, 720}, 2.0f / 3}, {{2340, 1080}, 1.1039f}, {{1024, 768}, 0.6158f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.window.x << "x" << c.window.y);
    EXPECT_NEAR(canvas->ScaleFactor(c.window), c.scale, 1e-3);
    ui.SetScreenSize(c.window);
    ui.LayOut();
    const ScreenRect r = button->GetComponent<UiRect>()->ScreenBounds();
    const float s = canvas->ScaleFactor(c.window);
    EXPECT_NEAR(r.Right(), c.window.x - 20 * s, 1e-2);
    // The offset of -20 with y up means 20 units down from the top edge, which is a positive y on
    // the screen.
    EXPECT_NEAR(r.y, 20 * s, 1e-2);
    EXPECT_NEAR(r.w, 200 * s, 1e-2);
    EXPECT_NEAR(r.h, 100 * s, 1e-2);
  }
}

TEST_F(LayoutTest, ExpandKeepsTheWholeReferenceRectangleOnScreenAtEveryShape) {
  canvas->screenMatchMode = ScreenMatchMode::Expand;
  // Corner pieces 900 wide at the top: side by side they fill the 1920 reference width exactly.
  GameObject* left = Rect("Left", {0, 1}, {60, -20}, {900, 100});
  // Left covers 60 to 960 and this one 1920 - 960 = 960 to 1860, so at the reference width they
  // touch without overlapping.
  GameObject* right = Rect("Right", {1, 1}, {-60, -20}, {900, 100});
  // Expand takes the smaller of the two ratios: 1024 by 768 gives the lesser of 0.533 and 0.711. A
  // wider window such as 2160 by 1080 keeps scale 1 and gains 240 units of width between the
  // pieces.
  struct Case {
    Vec2 window;
    float scale;
  } cases[] = {{{1920, 1080}, 1}, {{2160, 1080}, 1}, {{1024, 768}, 1024.f / 1920}, {{1440, 720}, 720.f / 1080}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.window.x << "x" << c.window.y);
    EXPECT_NEAR(canvas->ScaleFactor(c.window), c.scale, 1e-4);
    ui.SetScreenSize(c.window);
    ui.LayOut();
    const ScreenRect l = left->GetComponent<UiRect>()->ScreenBounds();
    const ScreenRect r = right->GetComponent<UiRect>()->ScreenBounds();
    // The edges coincide at the narrower shapes, so the small tolerance only absorbs float
    // rounding.
    EXPECT_LE(l.Right(), r.x + 1e-3f) << "the two never meet";
    EXPECT_GE(l.x, 0);
    EXPECT_LE(r.Right(), c.window.x + 1e-3f);
    EXPECT_LE(l.Bottom(), c.window.y);
  }
}

TEST_F(LayoutTest, ChildrenSitInsideStretchedParentsAndFollowScaleAndRotation) {
  // A bottom bar stretched across the width, 100 high, with a child centred in it.
  GameObject* bar = world.CreateObject("Bar", canvasObject);
  auto* barRect = bar->AddComponent<UiRect>();
  // Anchors apart in x make the width follow the parent, with sizeDelta added to it; equal anchors
  // in y make sizeDelta the height itself.
  barRect->anchorMin = {0, 0};
  barRect->anchorMax = {1, 0};
  barRect->pivot = {0.5f, 0};
  barRect->sizeDelta = {-40, 100};  // 20 in from each side
  GameObject* icon = Rect("Icon", {0.5f, 0.5f}, {0, 0}, {50, 50}, bar);
  ui.SetScreenSize({960, 540});  // scale 0.5
  ui.LayOut();
  const ScreenRect b = barRect->ScreenBounds();
  // The canvas is 1920 units wide, so the bar is 1920 - 40 = 1880 units, or 940 pixels at scale
  // 0.5, starting 20 * 0.5 = 10 pixels in.
  EXPECT_FLOAT_EQ(b.x, 10);
  EXPECT_FLOAT_EQ(b.w, 940);
  EXPECT_FLOAT_EQ(b.Bottom(), 540);
  EXPECT_FLOAT_EQ(b.h, 50);
  const ScreenRect i = icon->GetComponent<UiRect>()->ScreenBounds();
  EXPECT_FLOAT_EQ(i.x + i.w / 2, 480);
  // The bar is 50 pixels high on the bottom edge, so its middle lies 25 pixels above 540.
  EXPECT_FLOAT_EQ(i.y + i.h / 2, 540 - 25);

  icon->GetTransform().SetLocalScale({2, 2, 1});
  icon->GetTransform().SetLocalEulerAngles({0, 0, 45});
  // Bounds come from the last layout pass, so the new scale and rotation need another one before
  // they are read.
  ui.LayOut();
  const UiLayout& l = icon->GetComponent<UiRect>()->Layout();
  EXPECT_NEAR(l.Bounds().w, 50 * std::sqrt(2.0f), 1e-3);  // 50 px square, doubled, halved, turned 45°
  // The turned square reaches 50 * 1.414 / 2, about 35.4 pixels, from its centre along each axis.
  // It holds points whose x and y distances add up to no more than that: 0 + 34 is inside, 34 + 34
  // is not.
  EXPECT_TRUE(l.Contains({480, 540 - 25 - 34}));          // along the diagonal, inside the corner
  EXPECT_FALSE(l.Contains({480 - 34, 540 - 25 - 34}));    // where an unturned square's corner would be
}

TEST(TextAlignment, RightToLeftLinesMirrorTheirSideAndKeepTheirRow) {
  // Direction is taken from the text itself, even when it ends in a Latin digit. Left and right
  // swap for Arabic, while centre and the upper, middle or lower row stay.
  struct Case {
    const char* text;
    TextAlignment authored, drawn;
  };
  const Case cases[] = {
      {"Kills: 3", TextAlignment::MiddleLeft, TextAlignment::MiddleLeft},
      {"\u0627\u0644\u0642\u062a\u0644\u0649: 3", TextAlignment::MiddleLeft, TextAlignment::MiddleRight},
      {"\u0627\u0644\u0642\u062a\u0644\u0649", TextAlignment::UpperRight, TextAlignment::UpperLeft},
      {"\u0627\u0644\u0642\u062a\u0644\u0649", TextAlignment::LowerCenter, TextAlignment::LowerCenter},
  };
  for (const Case& c : cases) {
    Text t;
    t.text = c.text;
    t.alignment = c.authored;
    EXPECT_EQ(t.DisplayAlignment(), c.drawn) << c.text;
  }
}

TEST(FillGeometry, FilledPointsAtQuarterAndHalf) {
  // In uv, y points up and radial fill runs clockwise from twelve o'clock. A quarter ends at 90
  // degrees: (0.9, 0.6) lies at about 76 and is filled, (0.9, 0.4) at about 104 is not. With no
  // fill method the amount is ignored.
  struct Case {
    FillMethod method;
    float amount;
    Vec2 uv;
    bool filled;
  } cases[] = {
      {FillMethod::Horizontal, 0.25f, {0.2f, 0.9f}, true},  {FillMethod::Horizontal, 0.25f, {0.3f, 0.1f}, false},
      {FillMethod::Horizontal, 0.5f, {0.49f, 0.5f}, true},  {FillMethod::Horizontal, 0.5f, {0.51f, 0.5f}, false},
      {FillMethod::Radial, 0.25f, {0.6f, 0.9f}, true},      // just clockwise of twelve o'clock
      {FillMethod::Radial, 0.25f, {0.9f, 0.6f}, true},      // just before three o'clock
      {FillMethod::Radial, 0.25f, {0.9f, 0.4f}, false},     // just after three
      {FillMethod::Radial, 0.25f, {0.4f, 0.9f}, false},     // just anticlockwise of twelve
      {FillMethod::Radial, 0.5f, {0.6f, 0.1f}, true},       // right half, low
      {FillMethod::Radial, 0.5f, {0.4f, 0.1f}, false},      // left half
      {FillMethod::Radial, 0.0f, {0.6f, 0.9f}, false},      {FillMethod::None, 0.0f, {0.1f, 0.1f}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << EnumName(c.method) << " " << c.amount << " at " << c.uv.x << "," << c.uv.y);
    EXPECT_EQ(IsFilled(c.method, c.amount, c.uv), c.filled);
  }
}

// The drawn triangles cover exactly the points IsFilled names, on a non-square rectangle.
TEST(FillGeometry, TrianglesCoverTheFilledPart) {
  // A point is inside a triangle when it lies on the same side of all three edges. Both signs are
  // accepted, so the winding of the triangles does not matter, and points on an edge count as
  // inside.
  auto inside = [](const std::vector<Vec2>& tris, Vec2 p) {
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
      const float d1 = Vec2::Cross(tris[i + 1] - tris[i], p - tris[i]);
      const float d2 = Vec2::Cross(tris[i + 2] - tris[i + 1], p - tris[i + 1]);
      const float d3 = Vec2::Cross(tris[i] - tris[i + 2], p - tris[i + 2]);
      if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
    }
    return false;
  };
  // At four times as wide as high, angles in pixels and in uv differ: uv (0.7, 0.7) is 45 degrees
  // from twelve in uv but about 76 in pixels. IsFilled sees only uv, so the triangles must be cut
  // by the uv angle.
  const Vec2 min{-100, -25}, max{100, 25};
  for (FillMethod method : {FillMethod::Horizontal, FillMethod::Radial}) {
    for (float amount : {0.1f, 0.25f, 0.4f, 0.5f, 0.8f, 1.0f}) {
      const auto tris = FillTriangles(method, amount, min, max);
      int wrong = 0;
      for (int gy = 0; gy < 20; ++gy) {
        for (int gx = 0; gx < 20; ++gx) {
          // Samples sit at cell centres, 0.025, 0.075 and so on, so none falls on a horizontal
          // fill edge such as 0.25, where rounding could decide the answer.
          const Vec2 uv{(gx + 0.5f) / 20, (gy + 0.5f) / 20};
          const Vec2 p{min.x + (max.x - min.x) * uv.x, min.y + (max.y - min.y) * uv.y};
          // Adds one for a mismatch either way, whether a triangle covers too much or leaves a
          // gap.
          wrong += inside(tris, p) != IsFilled(method, amount, uv);
        }
      }
      EXPECT_EQ(wrong, 0) << EnumName(method) << " " << amount;
    }
  }
  // Nothing to fill must give an empty list, not triangles of zero area.
  EXPECT_TRUE(FillTriangles(FillMethod::Radial, 0, min, max).empty());
}

}  // namespace
}  // namespace ink
