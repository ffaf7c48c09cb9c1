#pragma once
// Where frames go: an off-screen target for headless runs, screenshots and tests, or a window.
//
// HeadlessTarget paths:
//   Software: an SDL_PIXELFORMAT_RGB888 surface drawn by SDL's software renderer. Works with any
//             video driver, "dummy" included, and with none at all.
//   Gpu:      a hidden window's accelerated renderer drawing into a target texture, read back
//             into the same kind of surface. With no display and no driver set, SDL's "offscreen"
//             driver gives OpenGL through EGL this way.
//   Auto:     Gpu unless the video driver is "dummy" or the Gpu path fails, else Software.
// The two paths differ slightly at edges (a few levels per channel): compare with a tolerance.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/math.h"

namespace ink {

struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0;
  constexpr bool operator==(const Pixel&) const = default;
};

enum class HeadlessPath { Auto, Software, Gpu };

class HeadlessTarget {
 public:
  // Nothing (after logging why) when no path can be made at that size.
  static std::unique_ptr<HeadlessTarget> Create(int width, int height, HeadlessPath path = HeadlessPath::Auto);
  ~HeadlessTarget();
  HeadlessTarget(const HeadlessTarget&) = delete;
  HeadlessTarget& operator=(const HeadlessTarget&) = delete;

  SDL_Renderer* Renderer() const { return renderer_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  HeadlessPath Path() const { return path_; }
  // "software renderer, video driver dummy" and the like, for logs and benchmark labels.
  std::string Description() const;

  void Clear(Color color);
  // The colour at a pixel of what SDL has drawn so far (flush a VectorRenderer first). Outside
  // the target: black, and an error in the log.
  Pixel ReadPixel(int x, int y) const;
  // The frame as an RGB888 surface owned by the target, valid until the next call.
  SDL_Surface* Capture();
  // False, with the reason in the log, when the file cannot be written.
  bool SavePng(const std::string& path);

 private:
  HeadlessTarget() = default;
  bool MakeSoftware();
  bool MakeGpu();

  int width_ = 0, height_ = 0;
  HeadlessPath path_ = HeadlessPath::Software;
  bool videoStarted_ = false;
  SDL_Surface* surface_ = nullptr;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
};

struct WindowOptions {
  std::string title = "Inkfront";
  int width = 1280, height = 720;  // in screen coordinates (points on high-DPI screens)
  bool vsync = true;
  bool fullscreen = false;  // borderless, at the desktop's resolution
};

// A resizable, high-DPI window with a renderer: accelerated with vsync when the platform offers
// it, else SDL's software renderer (the only kind the "dummy" driver has).
class Window {
 public:
  static std::unique_ptr<Window> Create(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* Handle() const { return window_; }
  SDL_Renderer* Renderer() const { return renderer_; }
  std::string RendererName() const;
  bool IsSoftware() const;

  bool IsFullscreen() const;
  // False, with the reason in the log, when the platform refuses.
  bool SetFullscreen(bool fullscreen);
  bool ToggleFullscreen() { return SetFullscreen(!IsFullscreen()); }
  // Pixels to draw into: larger than the window's size on high-DPI screens.
  int DrawableWidth() const;
  int DrawableHeight() const;

  void Present();

 private:
  Window() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace ink
