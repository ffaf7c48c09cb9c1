#include "engine/app/application.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <string>

#ifdef __linux__
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "engine/app/quit_signals.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/object/world.h"
#include "engine/render/render_system.h"
#include "engine/render/render_target.h"
#include "engine/ui/ui_system.h"

namespace ink {
namespace {
// Reads back what the window's renderer drew last and writes it as a PNG.
bool SaveWindowPng(SDL_Renderer* renderer, const std::string& path) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
  if (!shot) return false;
  bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB888, shot->pixels, shot->pitch) == 0 &&
            IMG_SavePNG(shot, path.c_str()) == 0;
  if (!ok) Log::Error("screenshot: cannot write " + path + ": " + SDL_GetError());
  SDL_FreeSurface(shot);
  return ok;
}
}  // namespace

bool Application::HasDisplay() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && *driver) return std::string(driver) != "dummy" && std::string(driver) != "offscreen";
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

namespace {
#ifdef __linux__
// A folder only this user may enter.
bool PrivateFolder(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() && (st.st_mode & 077) == 0;
}
#endif
}  // namespace

void Application::PrepareEnvironment() {
#ifdef __linux__
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime && PrivateFolder(runtime)) return;
  const char* tmp = std::getenv("TMPDIR");
  const std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/inkfront-runtime-" + std::to_string(getuid());
  mkdir(folder.c_str(), 0700);  // fails harmlessly when it exists; checked next
  if (PrivateFolder(folder)) setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
#endif
}

AppResult Application::Run(World& world, const AppOptions& options) {
  return options.headless ? RunHeadless(world, options) : RunWindowed(world, options);
}

AppResult Application::RunHeadless(World& world, const AppOptions& o) {
  AppResult result;
  const long long frames = o.frames < 0 ? 600 : o.frames;
  // Lay the screen out at the size the run is meant for from its first frame, so what follows the
  // world on the screen (bars over heads, damage numbers) is placed for that shape, not for the
  // default one, when the last frame is drawn.
  UiSystem::Of(world).SetScreenSize({static_cast<float>(o.width), static_cast<float>(o.height)});
  for (long long i = 0; i < frames; ++i) {
    if (o.beforeFrame) o.beforeFrame(world);
    world.Tick(o.frameTime ? o.frameTime(kHeadlessFrameTime) : kHeadlessFrameTime);
    ++result.frames;
    if (o.afterFrame && !o.afterFrame(world)) break;
    if (QuitSignals::Requested()) break;
  }
  if (!o.screenshot.empty()) {
    auto target = HeadlessTarget::Create(o.width, o.height);
    if (!target) {
      result.exitCode = 1;
      return result;
    }
    result.renderer = target->Description();
    RenderSystem& rs = RenderSystem::Of(world);
    rs.SetTarget(target->Renderer(), target->Width(), target->Height());
    rs.DrawFrame();
    if (!target->SavePng(o.screenshot)) result.exitCode = 1;
    rs.SetTarget(nullptr, 0, 0);
  }
  return result;
}

AppResult Application::RunWindowed(World& world, const AppOptions& o) {
  AppResult result;
  WindowOptions wo;
  wo.title = o.title;
  wo.width = o.width;
  wo.height = o.height;
  wo.fullscreen = o.fullscreen;
  auto window = Window::Create(wo);
  if (!window) {
    result.exitCode = 1;
    return result;
  }
  result.renderer = window->RendererName();
  RenderSystem& rs = RenderSystem::Of(world);

  Uint64 last = SDL_GetPerformanceCounter();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  bool running = true;
  while (running) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT || e.type == SDL_APP_TERMINATING) running = false;
      if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) window->ToggleFullscreen();
      if (!o.deviceInput) continue;
      // Phones send the app to the background without minimising a window.
      if (e.type == SDL_APP_WILLENTERBACKGROUND) world.NotifyPause(true);
      if (e.type == SDL_APP_DIDENTERFOREGROUND) world.NotifyPause(false);
      if (e.type == SDL_WINDOWEVENT) {
        switch (e.window.event) {
          case SDL_WINDOWEVENT_MINIMIZED: world.NotifyPause(true); break;
          case SDL_WINDOWEVENT_RESTORED: world.NotifyPause(false); break;
          case SDL_WINDOWEVENT_FOCUS_LOST: world.NotifyFocus(false); break;
          case SDL_WINDOWEVENT_FOCUS_GAINED: world.NotifyFocus(true); break;
          default: break;
        }
      }
      Input::HandleEvent(e);
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(window->Renderer(), &w, &h);
    rs.SetTarget(window->Renderer(), w, h);
    Uint64 now = SDL_GetPerformanceCounter();
    float dt = static_cast<float>(static_cast<double>(now - last) / frequency);
    last = now;
    if (o.beforeFrame) o.beforeFrame(world);
    if (o.frameTime) dt = o.frameTime(dt);
    world.Tick(dt);
    ++result.frames;
    if (o.afterFrame && !o.afterFrame(world)) running = false;
    if (o.frames >= 0 && result.frames >= o.frames) running = false;
    if (QuitSignals::Requested()) running = false;
    // The last frame is read back before presenting: afterwards the back buffer is undefined.
    if (!running && !o.screenshot.empty() && !SaveWindowPng(window->Renderer(), o.screenshot)) result.exitCode = 1;
    SDL_RenderPresent(window->Renderer());
  }
  rs.SetTarget(nullptr, 0, 0);
  world.NotifyQuit();
  return result;
}

}  // namespace ink
