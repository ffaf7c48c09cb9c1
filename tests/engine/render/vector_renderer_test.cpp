// Anti-aliasing, tinting, thin lines and the camera path of VectorRenderer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/camera2d.h"
#include "render_test_support.h"

namespace ink {
namespace {

using test::Canvas;
using test::kBlack;
using test::kRed;
using test::kWhite;

SpriteMesh Square(float half, Color color) {
  VectorSprite s;
  VectorShape shape;
  shape.kind = ShapeKind::Polygon;
  shape.color = color;
  shape.points = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
  s.shapes.push_back(shape);
  s.size = {2 * half, 2 * half};
  return TessellateSprite(s);
}

struct EdgeCount {
  int full = 0, partial = 0, empty = 0;
  double ink = 0;  // covered area in pixels
};

EdgeCount Count(Canvas& canvas, int size) {
  EdgeCount c;
  canvas.renderer->Flush();
  SDL_Surface* frame = canvas.target->Capture();
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const Uint32 v = static_cast<const Uint32*>(frame->pixels)[y * (frame->pitch / 4) + x];
      const int g = (v >> 8) & 0xff;
      (g == 255 ? c.full : g == 0 ? c.empty : c.partial)++;
      c.ink += g / 255.0;
    }
  return c;
}

TEST(VectorRenderer, FringeGivesPartialCoverageAtEdgesAndFullColourInside) {
  const SpriteMesh square = Square(20, Color::White());
  const Affine2 place = Affine2::TRS({40, 40}, 30, {1, 1});
  Canvas soft(80, 80), hard(80, 80);
  ASSERT_TRUE(soft && hard);
  soft.renderer->DrawSprite(square, place);
  hard.renderer->SetFeather(0);
  hard.renderer->DrawSprite(square, place);

  const EdgeCount s = Count(soft, 80), h = Count(hard, 80);
  // The outline is 160 pixels long: nearly every pixel it crosses is partly covered.
  EXPECT_GT(s.partial, 100);
  EXPECT_EQ(h.partial, 0);
  EXPECT_EQ(soft.At(40, 40), kWhite);
  EXPECT_EQ(soft.At(40 + 12, 40 - 9), kWhite);
  EXPECT_EQ(soft.At(2, 2), kBlack);
  // The square covers 1600 pixels; the fringe adds about half a pixel all round, no more.
  EXPECT_NEAR(h.ink, 1600, 40);
  EXPECT_NEAR(s.ink, 1600 + 160 * 0.5, 40);
}

// A mesh keeps its fringe offsets; drawn through a rotation, mirror or uniform scale they are only
// turned, and the picture matches the one whose fringe is worked out on screen (a mesh without
// kept offsets), pixel for pixel within rounding. A squashing transform falls back to the latter.
TEST(VectorRenderer, KeptFringeOffsetsDrawWhatScreenSpaceFringesDraw) {
  VectorSprite sprite;
  VectorShape star;
  star.kind = ShapeKind::Polygon;
  star.color = Color::White();
  for (int i = 0; i < 10; ++i) {
    const float r = i % 2 ? 0.4f : 1.0f, a = static_cast<float>(i) * 36.0f * kDegToRad;
    star.points.push_back({r * std::cos(a), r * std::sin(a)});
  }
  VectorShape stroke;
  stroke.kind = ShapeKind::Polyline;
  stroke.color = {1, 0, 0, 1};
  stroke.width = 0.15f;
  stroke.points = {{-1, -1}, {0, -0.6f}, {1, -1.1f}};
  sprite.shapes = {star, stroke};
  sprite.size = {2, 2};
  const SpriteMesh kept = TessellateSprite(sprite);
  ASSERT_EQ(kept.fringe.size(), kept.loopVertices.size());
  SpriteMesh computed = kept;
  computed.fringe.clear();
  const Affine2 places[] = {Affine2::TRS({40, 40}, 17, {30, 30}), Affine2::TRS({40, 40}, -120, {-25, 25}),
                            Affine2::TRS({40, 40}, 0, {12, -12}), Affine2::TRS({40, 40}, 33, {30, 10})};
  for (const Affine2& place : places) {
    Canvas a(80, 80), b(80, 80);
    ASSERT_TRUE(a && b);
    a.renderer->DrawSprite(kept, place);
    b.renderer->DrawSprite(computed, place);
    SDL_Surface* fa = a.Frame();
    SDL_Surface* fb = b.Frame();
    int worst = 0;
    for (int y = 0; y < 80; ++y)
      for (int x = 0; x < 80; ++x) {
        const Pixel p = test::PixelOf(fa, x, y), q = test::PixelOf(fb, x, y);
        worst = std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
      }
    EXPECT_LE(worst, 1) << "place a=" << place.a << " b=" << place.b << " c=" << place.c << " d=" << place.d;
  }
}

// The fringe is measured on screen: the soft band across an edge stays one or two pixels wide
// however far the camera zooms.
TEST(VectorRenderer, FringeWidthIsInPixelsAtEveryZoom) {
  const SpriteMesh square = Square(1, Color::White());
  for (float halfHeight : {2.0f, 8.0f, 40.0f}) {
    Canvas canvas(200, 200);
    ASSERT_TRUE(canvas);
    const Camera2D camera({0.3f, 0.1f}, halfHeight, 200, 200);
    canvas.renderer->SetView(camera);
    canvas.renderer->DrawSprite(square, Affine2::Rotation(5));
    int partial = 0;
    for (int x = 100; x < 200; ++x) {
      const std::uint8_t g = canvas.At(x, 100).g;
      partial += g > 0 && g < 255;
    }
    EXPECT_GE(partial, 1) << "half height " << halfHeight;
    EXPECT_LE(partial, 2) << "half height " << halfHeight;
  }
}

TEST(VectorRenderer, TintMultipliesTheSpriteColours) {
  Canvas canvas(40, 40);
  ASSERT_TRUE(canvas);
  canvas.renderer->DrawSprite(Square(10, {1, 0.5f, 1, 1}), Affine2::Translation({20, 20}), {0.5f, 1, 0, 1});
  EXPECT_TRUE(test::Near(canvas.At(20, 20), {128, 128, 0}, 1));
}

TEST(VectorRenderer, TransparentShapesBlendWithWhatIsBehind) {
  Canvas canvas(40, 40, Color::White());
  ASSERT_TRUE(canvas);
  canvas.renderer->FillRect({5, 5}, {35, 35}, {1, 0, 0, 0.5f});
  EXPECT_TRUE(test::Near(canvas.At(20, 20), {255, 128, 128}, 2));
}

// A tracer thinner than a pixel is drawn a pixel wide and fainter instead of dropping out in
// places; together its pixels carry about as much colour as the line's true area.
TEST(VectorRenderer, HairlinesFadeInsteadOfBreaking) {
  Canvas canvas(200, 40);
  ASSERT_TRUE(canvas);
  canvas.renderer->DrawLine({10, 10.3f}, {190, 29.7f}, 0.3f, Color::White());
  canvas.renderer->Flush();
  SDL_Surface* frame = canvas.target->Capture();
  double ink = 0;
  for (int x = 20; x < 180; ++x) {
    int column = 0;
    for (int y = 0; y < 40; ++y) column += (static_cast<const Uint32*>(frame->pixels)[y * (frame->pitch / 4) + x] >> 8) & 0xff;
    EXPECT_GT(column, 40) << "the line breaks at x = " << x;
    ink += column / 255.0;
  }
  EXPECT_NEAR(ink / 160, 0.3 + 0.3, 0.25);  // its width plus the fringe's half-pixel each side, faded alike
}

TEST(VectorRenderer, RedCircleAppearsWhereTheCameraPutsIt) {
  Canvas canvas(300, 200);
  ASSERT_TRUE(canvas);
  const Camera2D camera({10, 2}, 3, 300, 200);  // 33.3 pixels per unit
  canvas.renderer->SetView(camera);
  canvas.renderer->DrawCircle({11, 3}, 0.2f, {1, 0, 0, 1});
  // World (11, 3): one unit right of and one unit above the centre.
  EXPECT_EQ(canvas.At(183, 66), kRed);
  EXPECT_EQ(canvas.At(150, 100), kBlack);
  EXPECT_EQ(canvas.At(116, 133), kBlack);  // the mirror image through the centre
  EXPECT_EQ(canvas.At(183, 66 + 10), kBlack);  // 0.3 units below it
}

TEST(VectorRenderer, CameraCullsWhatItCannotSee) {
  Canvas canvas(100, 100);
  ASSERT_TRUE(canvas);
  const Camera2D camera({0, 0}, 5, 100, 100);
  canvas.renderer->SetView(camera);
  const SpriteMesh square = Square(0.5f, Color::White());
  canvas.renderer->DrawSprite(square, Affine2::Translation({20, 0}));
  canvas.renderer->DrawCircle({0, 30}, 1, Color::White());
  canvas.renderer->DrawLine({-20, -20}, {-19, -30}, 0.5f, Color::White());
  canvas.renderer->Flush();
  EXPECT_EQ(canvas.renderer->GetStats().triangles, 0u);
  canvas.renderer->DrawSprite(square, Affine2::Translation({5.4f, 0}));  // half a unit overlaps the right edge
  canvas.renderer->Flush();
  EXPECT_GT(canvas.renderer->GetStats().triangles, 0u);
}

}  // namespace
}  // namespace ink
