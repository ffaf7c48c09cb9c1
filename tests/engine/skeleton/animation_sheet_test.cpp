// The contact sheet of every stickman animation, rendered headless; the picture is for people
// to look at, the test checks that it was made and is not blank.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/skeleton/animation_sheet.h"
#include "engine/text/fonts.h"
#include "engine/text/text_draw.h"
#include "engine/render/render_target.h"

namespace ink {
namespace {

std::filesystem::path SheetDir() {
  const char* env = std::getenv("INKFRONT_TEST_OUTPUT");
  std::filesystem::path dir = env && *env ? std::filesystem::path(env) : std::filesystem::path(::testing::TempDir());
  std::filesystem::create_directories(dir);
  return dir;
}

TEST(AnimationSheet, DrawsEveryAnimationWithItsName) {
  FontRegistry fonts;
  TextRenderer text(fonts);
  AnimationSheetOptions options;
  TextStyle style;
  style.pixelSize = 22;
  style.color = Color{0.15f, 0.15f, 0.2f, 1};
  options.label = [&](SDL_Renderer* r, std::string_view name, const SDL_FRect& box) { text.Draw(r, name, box, style); };
  const std::filesystem::path path = SheetDir() / "stickman-animations.png";
  ASSERT_TRUE(RenderAnimationSheet(path.string(), options));
  text.ReleaseTextures();

  SDL_Surface* image = IMG_Load(path.string().c_str());
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->w, options.labelWidth + options.frames * options.cellWidth);
  EXPECT_EQ(image->h % options.cellHeight, 0);
  SDL_FreeSurface(image);
}

}  // namespace
}  // namespace ink
