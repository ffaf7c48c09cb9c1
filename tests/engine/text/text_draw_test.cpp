/*
 * Renders text into a 400 by 200 in-memory SDL surface and checks wrapping, measuring, alignment,
 * tinting, rich tags and texture reuse. The layout tests compare the line strings and widths that
 * TextRenderer returns, while the drawing tests read pixels back through Lit() and At(). Each test
 * gets its own surface, renderer, font registry and text renderer, so texture counts start fresh.
 * Glyph textures have to be released before the SDL renderer they were made with is destroyed.
 */
#include "engine/object/assets.h"
#include "engine/text/text_draw.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/text/shaping.h"
#include "engine/text/utf8.h"

namespace ink {
namespace {

const std::filesystem::path kFontsDir = ink::Assets::SourceTree() / "Fonts";

struct Pixel {
  int r, g, b;
};

// Draws into a software renderer over an opaque black surface, no window needed.
class TextDrawTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 400, kHeight = 200;

  void SetUp() override {
    Log::MuteEcho();
    Log::Clear();
    // At() depends on this format: 32 bits a pixel, with red in bits 16 to 23, green in 8 to 15
    // and blue in 0 to 7.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888);
    ASSERT_NE(surface_, nullptr);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  void TearDown() override {
    // Textures belong to the renderer and die with it. text_ is a member and outlives this method,
    // so it must let go of them first.
    text_.ReleaseTextures();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }

  // Does no bounds check: x and y must lie inside the surface.
  Pixel At(int x, int y) const {
    // The pitch counts bytes and may include padding, so the row is found on a byte pointer before
    // the cast to 32-bit pixels.
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
    return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
  }
  // Bounding box of lit pixels: {minX, minY, maxX, maxY}, or all -1 when nothing was drawn.
  SDL_Rect Lit() const {
    // Here w and h hold the largest lit x and y, not a width and height, so a centre is (x + w) /
    // 2.
    SDL_Rect box{-1, -1, -1, -1};
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const Pixel p = At(x, y);
        // Skips black and the faintest edge pixels, so the box follows the visibly lit part of a
        // glyph.
        if (p.r + p.g + p.b < 60) continue;
        if (box.x < 0 || x < box.x) box.x = x;
        // Rows are scanned from the top, so the first lit row is the minimum and the last one seen
        // is the maximum.
        if (box.y < 0) box.y = y;
        box.w = std::max(box.w, x);
        box.h = y;
      }
    return box;
  }

  // Must stay declared before text_, which is constructed from it; members are built in
  // declaration order and destroyed in reverse.
  FontRegistry fonts_{kFontsDir};
  TextRenderer text_{fonts_};
  // Null from the start because gtest still runs TearDown when an assertion in SetUp fails.
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

TEST_F(TextDrawTest, WrapsLatinAtSpacesAndChineseAndJapaneseBetweenCharacters) {
  struct Case { const char* language; const char* text; bool spaced; };
  const Case cases[] = {
      {"English", "The quick brown fox jumps over the lazy soldier again and again", true},
      {"Russian", "Враг приближается со стороны реки, держите оборону", true},
      {"Chinese", "敌人正在从河边逼近请坚守阵地直到援军到达为止", false},
      {"Japanese", "敵が川の方から近づいています援軍が来るまで陣地を守りなさい", false},
  };
  constexpr float kMaxWidth = 200;
  for (const Case& c : cases) {
    TextStyle style;
    style.language = c.language;
    style.pixelSize = 20;
    const TextLayout& layout = text_.Layout(c.text, style, kMaxWidth);
    // With a single line the greedy check below would never run, so each sample must really wrap.
    ASSERT_GE(layout.lines.size(), 2u) << c.language;
    std::string joined;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
      const std::string line = layout.lines[i].Text();
      EXPECT_LE(layout.lines[i].width, kMaxWidth) << c.language << ": " << line;
      if (i + 1 < layout.lines.size()) {
        // Greedy: the next line's first word (or character) would not have fitted.
        const std::u32string next = utf8::Decode(layout.lines[i + 1].Text());
        // The smallest piece that could have moved up: a space plus the next word, or one
        // character in unspaced scripts. When the next line is a single word, find returns npos
        // and substr takes all of it.
        const std::u32string unit = c.spaced ? U" " + next.substr(0, next.find(U' ')) : next.substr(0, 1);
        EXPECT_GT(MeasureLineWidth(fonts_, line + utf8::Encode(unit), style), kMaxWidth) << c.language << ": " << line;
      }
      // A break at a space drops that space from both lines, so it is put back here; Chinese and
      // Japanese lines join directly.
      joined += (c.spaced && i > 0 ? " " : "") + line;
    }
    EXPECT_EQ(joined, c.text) << "nothing lost or reordered";
    EXPECT_FLOAT_EQ(layout.height, static_cast<float>(layout.lines.size()) * layout.lines[0].height);
  }
}

// Wrapping has to work on the logical order. If the whole string were reordered first, the first
// line would hold the last words of the sentence instead of the first two.
TEST_F(TextDrawTest, ArabicWrapsBeforeItIsReordered) {
  TextStyle style;
  style.language = "Arabic";
  style.pixelSize = 20;
  const std::string firstLine = ShapeRightToLeft("واحد اثنان");
  // Room for the first two shaped words plus 3 pixels of slack, too little for a third word.
  const float width = MeasureLineWidth(fonts_, firstLine, style) + 3;
  const TextLayout& layout = text_.Layout("واحد اثنان ثلاثة أربعة", style, width);
  ASSERT_EQ(layout.lines.size(), 2u);
  EXPECT_EQ(layout.lines[0].Text(), firstLine);
  EXPECT_EQ(layout.lines[1].Text(), ShapeRightToLeft("ثلاثة أربعة"));
  // Text shaped elsewhere is drawn as given.
  style.direction = TextDirection::Visual;
  EXPECT_EQ(text_.Layout(firstLine, style).lines[0].Text(), firstLine);
}

TEST_F(TextDrawTest, MeasureFollowsScaleAndLines) {
  TextStyle style;
  style.pixelSize = 20;
  const Vec2 one = text_.Measure("Score 1200", style);
  style.scale = 2;
  const Vec2 two = text_.Measure("Score 1200", style);
  // The tolerance is a tenth of the unscaled width: if one.x is 100, anything from 190 to 210
  // passes.
  EXPECT_NEAR(two.x, one.x * 2, one.x * 0.1f);
  EXPECT_NEAR(two.y, one.y * 2, one.y * 0.1f);
  style.scale = 1;
  const Vec2 lines = text_.Measure("Score\n1200\n", style);  // a trailing newline is an empty line
  // "Score", "1200" and the empty line after the last newline make three rows of equal height. The
  // width is that of the widest row, hence less than the one-line text.
  EXPECT_FLOAT_EQ(lines.y, one.y * 3);
  EXPECT_LT(lines.x, one.x);
  // An empty string has no height at all, unlike the empty last row above.
  EXPECT_EQ(text_.Measure("", style), Vec2(0, 0));
}

TEST_F(TextDrawTest, AlignsInsideTheRectangle) {
  struct Case { HorizontalAlign h; VerticalAlign v; int centreX, centreY; };
  const SDL_FRect rect{50, 20, 300, 160};
  const Case cases[] = {
      {HorizontalAlign::Left, VerticalAlign::Top, 50, 20},
      {HorizontalAlign::Center, VerticalAlign::Middle, 200, 100},
      {HorizontalAlign::Right, VerticalAlign::Bottom, 350, 180},
  };
  for (const Case& c : cases) {
    // Blocks left from the previous case would widen the box that Lit() returns.
    SDL_RenderClear(renderer_);
    TextStyle style;
    style.pixelSize = 30;
    style.horizontal = c.h;
    style.vertical = c.v;
    text_.Draw(renderer_, "\u2588\u2588", rect, style);  // full blocks fill their cell
    const SDL_Rect lit = Lit();
    ASSERT_GE(lit.x, 0);
    const Vec2 size = text_.Measure("\u2588\u2588", style);
    // The drawn block sits at the aligned corner (or centre) of the rectangle.
    const float expectX = static_cast<float>(c.centreX) - size.x * (c.h == HorizontalAlign::Left ? 0.0f : c.h == HorizontalAlign::Center ? 0.5f : 1.0f);
    // With a measured width of 40, the left edge is expected at 50, 200 - 20 = 180 and 350 - 40 =
    // 310 for the three cases.
    EXPECT_NEAR(lit.x, expectX, 4) << static_cast<int>(c.h);
    EXPECT_GE(lit.y, rect.y - 1);
    EXPECT_LE(lit.h, rect.y + rect.h);
    // 100 is the middle of the rectangle, 20 + 160 / 2. Top and bottom cases are only held to the
    // rectangle's limits above.
    if (c.v == VerticalAlign::Middle) {
      EXPECT_NEAR((lit.y + lit.h) / 2.0, 100, size.y * 0.25);
    }
  }
}

TEST_F(TextDrawTest, ColourAndAlphaTintTheGlyphs) {
  TextStyle style;
  style.pixelSize = 40;
  style.color = Color(1, 0.5f, 0, 0.5f);
  text_.Draw(renderer_, "\u2588", SDL_FRect{0, 0, 100, 100}, style);
  const SDL_Rect lit = Lit();
  ASSERT_GE(lit.x, 0);
  // The middle of the block is fully covered, so edge smoothing cannot change the colour read
  // here.
  const Pixel p = At((lit.x + lit.w) / 2, (lit.y + lit.h) / 2);
  // Half alpha over black halves each channel: red 1 * 0.5 * 255 is about 128, green 0.5 * 0.5 *
  // 255 about 64.
  EXPECT_NEAR(p.r, 128, 3);
  EXPECT_NEAR(p.g, 64, 3);
  EXPECT_NEAR(p.b, 0, 3);
}

TEST_F(TextDrawTest, RichTagsColourBoldenAndResize) {
  TextStyle style;
  style.kind = FontKind::Rich;
  style.pixelSize = 40;
  style.color = Color(1, 0, 0);
  text_.Draw(renderer_, "<color=#00FF00>\u2588</color>\u2588", SDL_FRect{0, 0, 400, 100}, style);
  const SDL_Rect lit = Lit();
  ASSERT_GE(lit.x, 0);
  // Two equal blocks have their centres a quarter of the way in from either end. For a lit span of
  // 0 to 47, quarter is 11 and the samples fall at x 11 and 36.
  const int y = (lit.y + lit.h) / 2, quarter = (lit.w - lit.x) / 4;
  // The tag overrides the style's red for the first block, and closing it must bring the red back
  // for the second.
  const Pixel green = At(lit.x + quarter, y), red = At(lit.w - quarter, y);
  EXPECT_GT(green.g, 200);
  EXPECT_LT(green.r, 30);
  EXPECT_GT(red.r, 200);
  EXPECT_LT(red.g, 30);

  EXPECT_GT(text_.Measure("<b>Bold words</b>", style).x, text_.Measure("Bold words", style).x);
  // The tallest run sets the line height: size 80 among size 40 text should come close to doubling
  // it, and 1.5 leaves a margin.
  EXPECT_GT(text_.Measure("a <size=80>big</size> word", style).y, text_.Measure("a big word", style).y * 1.5f);
  // The same tags in a plain field are text.
  TextStyle plain = style;
  plain.kind = FontKind::Plain;
  EXPECT_EQ(text_.Layout("<b>x</b>", plain).lines[0].Text(), "<b>x</b>");
}

TEST_F(TextDrawTest, RepeatedDrawsReuseOneTextureAndTheCacheIsBounded) {
  TextStyle style;
  style.pixelSize = 20;
  for (int frame = 0; frame < 50; ++frame) {
    style.color = Color(1, 1, 1, static_cast<float>(frame) / 50.0f + 0.02f);  // a fade does not re-render
    text_.Draw(renderer_, "Kills: 12", SDL_FRect{0, 0, 200, 40}, style);
  }
  // Colour must stay out of the cache key and be applied at draw time, or the 50 alpha values
  // would cost 50 textures.
  EXPECT_EQ(text_.TexturesMade(), 1u);

  // A cache limited to 8 blocks. Being local, it is destroyed before TearDown destroys the
  // renderer.
  TextRenderer small(fonts_, 8);
  for (int i = 0; i < 40; ++i) small.Draw(renderer_, "Wave " + std::to_string(i), SDL_FRect{0, 0, 200, 40}, style);
  EXPECT_LE(small.CachedBlocks(), 8u);
  // Forty different strings need a texture each; the count is of textures made, so evictions do
  // not lower it.
  EXPECT_EQ(small.TexturesMade(), 40u);
  small.Draw(renderer_, "Wave 0", SDL_FRect{0, 0, 200, 40}, style);  // evicted long ago: drawn again
  EXPECT_EQ(small.TexturesMade(), 41u);
  // The last string of the loop is recent enough to survive the eviction that "Wave 0" caused, so
  // the count stays at 41.
  small.Draw(renderer_, "Wave 39", SDL_FRect{0, 0, 200, 40}, style);
  EXPECT_EQ(small.TexturesMade(), 41u);
}

}  // namespace
}  // namespace ink
