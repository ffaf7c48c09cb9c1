/*
 * Opens an SDL window with a renderer attached and keeps the two together until the destructor
 * takes them down. Create builds the object step by step and returns null, with SDL's message in
 * the log, at the first step that fails; the destructor then releases whatever was already made.
 * Drawable sizes and Present go through the renderer, full screen through the window itself.
 */
#include "engine/base/log.h"
#include "engine/render/render_target.h"

namespace ink {

std::unique_ptr<Window> Window::Create(const WindowOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(std::string("cannot start video: ") + SDL_GetError());
    return nullptr;
  }
  // Made only once video has started: the destructor stops video unconditionally, so start and
  // stop stay paired on every path.
  std::unique_ptr<Window> w(new Window());
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                options.height, flags);
  if (!w->window_) {
    Log::Error(std::string("cannot open a window: ") + SDL_GetError());
    return nullptr;  // the destructor stops video again
  }
  // The dummy driver and some virtual machines refuse an accelerated renderer: fall back.
  const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  // The last try, 0, also drops the vsync request, so a driver that refuses vsync can still give a
  // renderer.
  for (Uint32 rendererFlags : {SDL_RENDERER_ACCELERATED | vsync, SDL_RENDERER_SOFTWARE | vsync, 0u}) {
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, rendererFlags);
    if (w->renderer_) break;
  }
  if (!w->renderer_) {
    Log::Error(std::string("cannot create a renderer for the window: ") + SDL_GetError());
    return nullptr;
  }
  Log::Info("window renderer: " + w->RendererName());
  return w;
}

Window::~Window() {
  // The renderer goes before the window it draws into, and video last. Either pointer is null when
  // Create gave up half way.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string Window::RendererName() const {
  SDL_RendererInfo info{};
  if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0 || !info.name) return "none";
  return info.name;
}

bool Window::IsSoftware() const {
  SDL_RendererInfo info{};
  return renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so the desktop mode set by SetFullscreen counts
// too.
bool Window::IsFullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

bool Window::SetFullscreen(bool fullscreen) {
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Error(std::string("cannot change full screen mode: ") + SDL_GetError());
    return false;
  }
  return true;
}

int Window::DrawableWidth() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int Window::DrawableHeight() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

void Window::Present() { SDL_RenderPresent(renderer_); }

}  // namespace ink
