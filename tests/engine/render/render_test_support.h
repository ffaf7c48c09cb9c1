#pragma once
// Helpers shared by the render tests: a software off-screen target and pixel checks.
#include "engine/object/assets.h"
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/render_target.h"
#include "engine/render/vector_renderer.h"

namespace ink::test {

inline std::filesystem::path AssetRoot() {
  const char* env = std::getenv("INKFRONT_ASSETS");
  return env && *env ? std::filesystem::path(env) : ink::Assets::SourceTree();
}

// Where pictures made by tests go: $INKFRONT_TEST_OUTPUT, else GoogleTest's temporary folder.
inline std::filesystem::path OutputDir() {
  const char* env = std::getenv("INKFRONT_TEST_OUTPUT");
  std::filesystem::path dir = env && *env ? std::filesystem::path(env) : std::filesystem::path(::testing::TempDir());
  std::filesystem::create_directories(dir);
  return dir;
}

// A software target cleared to black with a renderer whose world units are pixels (y down).
struct Canvas {
  std::unique_ptr<HeadlessTarget> target;
  std::unique_ptr<VectorRenderer> renderer;

  Canvas(int width, int height, Color background = Color::Black()) {
    target = HeadlessTarget::Create(width, height, HeadlessPath::Software);
    if (!target) return;
    target->Clear(background);
    renderer = std::make_unique<VectorRenderer>(target->Renderer());
    renderer->SetView(Affine2::Identity());
  }
  explicit operator bool() const { return target && renderer; }
  Pixel At(int x, int y) {
    renderer->Flush();
    return target->ReadPixel(x, y);
  }
  // The whole frame, for tests that look at many pixels.
  SDL_Surface* Frame() {
    renderer->Flush();
    return target->Capture();
  }
};

inline Pixel PixelOf(SDL_Surface* frame, int x, int y) {
  const Uint32 v = static_cast<const Uint32*>(frame->pixels)[y * (frame->pitch / 4) + x];
  return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
}

inline ::testing::AssertionResult Near(Pixel actual, Pixel expected, int tolerance) {
  const int dr = std::abs(actual.r - expected.r), dg = std::abs(actual.g - expected.g), db = std::abs(actual.b - expected.b);
  if (dr <= tolerance && dg <= tolerance && db <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ") is not within "
                                       << tolerance << " of (" << int(expected.r) << ", " << int(expected.g) << ", " << int(expected.b) << ")";
}

inline constexpr Pixel kBlack{0, 0, 0};
inline constexpr Pixel kWhite{255, 255, 255};
inline constexpr Pixel kRed{255, 0, 0};

}  // namespace ink::test
