// Off-screen targets, screenshots and the window wrapper, headless.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/base/log.h"
#include "engine/render/camera2d.h"
#include "render_test_support.h"

namespace ink {
namespace {

// Checks that drawn pixels can be read back, saved and compared between the software and GPU
// paths, and that a window opens without a display. The scene is shared by the picture tests: its
// view centres on the orange circle, so the middle pixel of a target of any size used here should
// read (255, 128, 0). Shapes are queued in the renderer, so Flush has to run before a pixel is
// read.
void DrawScene(HeadlessTarget& target) {
  target.Clear({0.1f, 0.2f, 0.3f, 1});
  VectorRenderer r(target.Renderer());
  r.SetView(Camera2D({0, 1}, 2, target.Width(), target.Height()));
  r.DrawCircle({0, 1}, 0.8f, {1, 0.5f, 0, 1});
  r.DrawLine({-3, 2.5f}, {3, 2.8f}, 0.1f, {1, 1, 1, 0.7f});
  r.FillRect({-2.5f, -0.5f}, {-1.5f, 0.5f}, {0, 1, 0, 1});
  r.Flush();
}

TEST(HeadlessTarget, SavesWhatWasDrawnAsPng) {
  auto target = HeadlessTarget::Create(123, 77, HeadlessPath::Software);
  ASSERT_TRUE(target);
  DrawScene(*target);
  const std::string path = (test::OutputDir() / "headless_target.png").string();
  ASSERT_TRUE(target->SavePng(path));
  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // The loader may return another pixel layout; after conversion each pixel is 32 bits with red in
  // bits 16 to 23, green in 8 to 15 and blue in 0 to 7.
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
  ASSERT_NE(rgb, nullptr);
  EXPECT_EQ(rgb->w, 123);
  EXPECT_EQ(rgb->h, 77);
  for (auto [x, y] : {std::pair{61, 38}, {5, 5}, {20, 60}, {100, 20}}) {
    // The pitch is a row's length in bytes and may include padding, so the row offset uses pitch /
    // 4 and not the width.
    const Uint32 v = static_cast<const Uint32*>(rgb->pixels)[y * (rgb->pitch / 4) + x];
    EXPECT_EQ((Pixel{static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)}),
              target->ReadPixel(x, y))
        << x << "," << y;
  }
  // The middle of 123 x 77 lies in the circle; its green of 0.5 is 127.5 of 255 and rounds to 128.
  EXPECT_EQ(target->ReadPixel(61, 38), (Pixel{255, 128, 0}));
  SDL_FreeSurface(rgb);
  SDL_FreeSurface(loaded);
}

TEST(HeadlessTarget, ReportsFailuresInsteadOfCrashing) {
  auto target = HeadlessTarget::Create(8, 8, HeadlessPath::Software);
  ASSERT_TRUE(target);
  // Emptied first, so the messages found below come from these calls and not from an earlier test.
  Log::Clear();
  EXPECT_FALSE(target->SavePng("/no/such/folder/shot.png"));
  EXPECT_TRUE(Log::Contains("/no/such/folder/shot.png", LogLevel::Error));
  // Columns run from 0 to 7, so x = 8 is the first one outside; the answer is a default Pixel plus
  // a logged error.
  EXPECT_EQ(target->ReadPixel(8, 0), Pixel{});
  EXPECT_TRUE(Log::Contains("outside the target", LogLevel::Error));
  EXPECT_FALSE(HeadlessTarget::Create(0, 10));
  EXPECT_FALSE(HeadlessTarget::Create(10, 100000));
}

TEST(HeadlessTarget, AutoUsesSoftwareOnTheDummyDriver) {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (!driver || std::string(driver) != "dummy") GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy, as the test environment sets";
  auto target = HeadlessTarget::Create(64, 48);
  ASSERT_TRUE(target);
  EXPECT_EQ(target->Path(), HeadlessPath::Software);
  EXPECT_NE(target->Description().find("dummy"), std::string::npos) << target->Description();
  DrawScene(*target);
  EXPECT_EQ(target->ReadPixel(32, 24), (Pixel{255, 128, 0}));
}

// The GPU path (the "offscreen" driver's OpenGL through EGL) draws the same picture, within the
// small differences of another rasteriser.
TEST(HeadlessTarget, GpuPathMatchesTheSoftwarePath) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "GL drivers leak at exit under LeakSanitizer; the optimised build runs this";
#endif
  const char* saved = std::getenv("SDL_VIDEODRIVER");
  // Copied because setenv may invalidate the pointer that getenv returned.
  const std::string previous = saved ? saved : "";
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::unique_ptr<HeadlessTarget> gpu = HeadlessTarget::Create(160, 100, HeadlessPath::Gpu);
  // Restored right after Create and before the skip below, so the software target and later tests
  // in this process see their own driver. A variable that was not set is removed, since an empty
  // value is not the same as none.
  if (saved) setenv("SDL_VIDEODRIVER", previous.c_str(), 1);
  else unsetenv("SDL_VIDEODRIVER");
  if (!gpu) GTEST_SKIP() << "no GPU off-screen path on this machine";
  auto soft = HeadlessTarget::Create(160, 100, HeadlessPath::Software);
  ASSERT_TRUE(soft);
  DrawScene(*gpu);
  DrawScene(*soft);
  SDL_Surface* a = gpu->Capture();
  SDL_Surface* b = soft->Capture();
  double difference = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 160; ++x) {
      const Uint32 p = static_cast<const Uint32*>(a->pixels)[y * (a->pitch / 4) + x];
      const Uint32 q = static_cast<const Uint32*>(b->pixels)[y * (b->pitch / 4) + x];
      // The channels are cast to int before subtracting, since an unsigned difference below zero
      // would wrap to a huge number.
      for (int shift : {0, 8, 16}) difference += std::abs(static_cast<int>((p >> shift) & 0xff) - static_cast<int>((q >> shift) & 0xff));
    }
  // The mean over 48000 channel values may reach 3 of 255, which leaves room for edge pixels that
  // differ more.
  EXPECT_LT(difference / (160 * 100 * 3), 3.0);
  EXPECT_TRUE(test::Near(gpu->ReadPixel(80, 50), {255, 128, 0}, 2));
}

TEST(Window, OpensOnTheDummyDriverWithASoftwareRenderer) {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (!driver || std::string(driver) != "dummy") GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy, as the test environment sets";
  auto window = Window::Create({.title = "test", .width = 320, .height = 200, .vsync = true});
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->IsSoftware()) << window->RendererName();
  EXPECT_EQ(window->DrawableWidth(), 320);
  EXPECT_EQ(window->DrawableHeight(), 200);
  EXPECT_FALSE(window->IsFullscreen());
  VectorRenderer r(window->Renderer());
  r.SetView(Affine2::Identity());
  r.FillRect({10, 10}, {50, 50}, Color::White());
  r.Flush();
  window->Present();
}

}  // namespace
}  // namespace ink
