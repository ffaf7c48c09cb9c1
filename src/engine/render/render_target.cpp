/*
 * Builds an off-screen SDL renderer and reads its pixels back. Create settles on a GPU or a
 * software path, and both leave a renderer and an RGB888 surface of the requested size, so Capture
 * and SavePng serve either. On the software path SDL draws straight into that surface, while on
 * the GPU path it only receives the copy read back from the texture. When Create gives up halfway,
 * the destructor releases what was made.
 */
#include "engine/render/render_target.h"

#include <SDL_image.h>

#include <cstring>

#include "engine/base/log.h"

namespace ink {

std::unique_ptr<HeadlessTarget> HeadlessTarget::Create(int width, int height, HeadlessPath path) {
  if (width < 1 || height < 1 || width > 16384 || height > 16384) {
    Log::Error("off-screen target: size " + std::to_string(width) + "x" + std::to_string(height) + " is outside 1..16384");
    return nullptr;
  }
  std::unique_ptr<HeadlessTarget> t(new HeadlessTarget());
  t->width_ = width;
  t->height_ = height;
  // The software path needs no video driver; the GPU path needs one that can make GL contexts.
  t->videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  const char* driver = t->videoStarted_ ? SDL_GetCurrentVideoDriver() : nullptr;
  // Auto tries the GPU path only with a started video driver other than "dummy". An explicit Gpu
  // request is tried regardless and does not fall back to software.
  const bool gpuLikely = driver && std::strcmp(driver, "dummy") != 0;

  if (path == HeadlessPath::Gpu || (path == HeadlessPath::Auto && gpuLikely)) {
    if (t->MakeGpu()) return t;
    if (path == HeadlessPath::Gpu) {
      Log::Error(std::string("off-screen target: no GPU renderer: ") + SDL_GetError());
      return nullptr;
    }
  }
  if (t->MakeSoftware()) return t;
  Log::Error(std::string("off-screen target: no software renderer: ") + SDL_GetError());
  return nullptr;
}

bool HeadlessTarget::MakeSoftware() {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGB888);
  if (!surface_) return false;
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) return false;
  path_ = HeadlessPath::Software;
  return true;
}

bool HeadlessTarget::MakeGpu() {
  // Resets the members so that MakeSoftware can start afresh on the same object. The texture
  // depends on the renderer and the renderer on the window, hence the order. The surface is made
  // last, so it needs no undoing here.
  auto undo = [this] {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    return false;
  };
  if (!videoStarted_) return false;
  window_ = SDL_CreateWindow("Inkfront off-screen", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
  if (!window_) return undo();
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer_) return undo();
  SDL_RendererInfo info;
  // A software renderer or a texture limit below the requested size rejects this path: with a
  // limit of 8192, a width of 10000 fails. A reported width limit of 0 skips the size check.
  if (SDL_GetRendererInfo(renderer_, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) ||
      (info.max_texture_width && (width_ > info.max_texture_width || height_ > info.max_texture_height)))
    return undo();
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
  // The texture stays the render target, so later draws and reads reach it and not the small
  // hidden window.
  if (!texture_ || SDL_SetRenderTarget(renderer_, texture_) != 0) return undo();
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGB888);
  if (!surface_) return undo();
  path_ = HeadlessPath::Gpu;
  return true;
}

// The renderer goes before the surface, because a software renderer draws into it. Video is quit
// only if Create started it, as SDL counts the starts.
HeadlessTarget::~HeadlessTarget() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (surface_) SDL_FreeSurface(surface_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string HeadlessTarget::Description() const {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  const char* driver = videoStarted_ ? SDL_GetCurrentVideoDriver() : nullptr;
  return std::string(info.name ? info.name : "unknown") + " renderer" + (path_ == HeadlessPath::Gpu ? " into a texture" : " into a surface") +
         ", video driver " + (driver ? driver : "none");
}

void HeadlessTarget::Clear(Color color) {
  SDL_SetRenderDrawColor(renderer_, color.R8(), color.G8(), color.B8(), 255);
  SDL_RenderClear(renderer_);
}

Pixel HeadlessTarget::ReadPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    Log::Error("off-screen target: pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is outside the target");
    return {};
  }
  Uint32 value = 0;
  const SDL_Rect one{x, y, 1, 1};
  if (SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGB888, &value, 4) != 0) {
    Log::Error(std::string("off-screen target: cannot read pixels: ") + SDL_GetError());
    return {};
  }
  // RGB888 holds red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7: 0x00FF8040 gives 255,
  // 128, 64.
  return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
}

SDL_Surface* HeadlessTarget::Capture() {
  if (path_ == HeadlessPath::Software) {
    SDL_RenderFlush(renderer_);  // the surface is the target: run SDL's queued commands into it
  } else if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB888, surface_->pixels, surface_->pitch) != 0) {
    Log::Error(std::string("off-screen target: cannot read pixels: ") + SDL_GetError());
  }
  return surface_;
}

bool HeadlessTarget::SavePng(const std::string& path) {
  SDL_Surface* frame = Capture();
  if (IMG_SavePNG(frame, path.c_str()) != 0) {
    Log::Error("cannot save the picture to '" + path + "': " + IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace ink
