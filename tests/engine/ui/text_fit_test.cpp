// A text that shrinks to fit: a line too wide for its rectangle is drawn smaller until it fits,
// a line that fits keeps its size, and a text without the flag overflows as before.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/object/assets.h"
#include "engine/object/world.h"
#include "engine/text/text_draw.h"
#include "engine/ui/sdl_ui_painter.h"
#include "engine/ui/text.h"

namespace ink {
namespace {

class TextFit : public ::testing::Test {
 protected:
  static constexpr int kWidth = 600, kHeight = 100;
  static constexpr ScreenRect kBox{20, 20, 200, 50};

  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888);
    ASSERT_NE(surface_, nullptr);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr);
    text_ = world_.CreateObject("Name")->AddComponent<Text>();
    text_->fontSize = 32;
    text_->wrap = false;
  }
  void TearDown() override {
    renderer_text_.ReleaseTextures();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }

  // The right-most lit column after drawing the text alone into the box.
  int RightEdge() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SdlUiPainter painter(renderer_, nullptr, &renderer_text_);
    painter.DrawText(*text_, kBox, 1, Color::White());
    painter.Flush();
    int right = -1;
    for (int y = 0; y < kHeight; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface_->pixels) +
                                                               y * surface_->pitch);
      for (int x = 0; x < kWidth; ++x)
        if ((row[x] & 0xFF) > 60) right = std::max(right, x);
    }
    return right;
  }

  World world_;
  Text* text_ = nullptr;
  FontRegistry fonts_{Assets::SourceTree() / "Fonts"};
  TextRenderer renderer_text_{fonts_};
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

TEST_F(TextFit, ALineTooWideShrinksIntoTheBoxAndOneThatFitsKeepsItsSize) {
  const int boxRight = static_cast<int>(kBox.Right());
  text_->text = "Schweres Präzisionsgewehr";
  EXPECT_GT(RightEdge(), boxRight + 50) << "without the flag it overflows";
  text_->shrinkToFit = true;
  const int shrunk = RightEdge();
  EXPECT_LE(shrunk, boxRight);
  EXPECT_GT(shrunk, boxRight - 20) << "only as much smaller as it must be";

  text_->text = "Carbine";
  text_->shrinkToFit = false;
  const int natural = RightEdge();
  ASSERT_LT(natural, boxRight);
  text_->shrinkToFit = true;
  EXPECT_EQ(RightEdge(), natural);
}

}  // namespace
}  // namespace ink
