#include "engine/app/application.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <memory>
#include <string>

#ifdef __linux__
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "engine/app/quit_signals.h"
#ifdef __EMSCRIPTEN__
#include "engine/app/web_page.h"
#endif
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
#ifdef __EMSCRIPTEN__
  // A page always has its canvas; only programs under node (tests, tools) run headless.
  return WebPage::InBrowser();
#endif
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

namespace {
// One window's run, a frame per Step: events, the world's tick, the picture.
class WindowRun {
 public:
  WindowRun(World& world, const AppOptions& options, std::unique_ptr<Window> window)
      : world_(world), o_(options), window_(std::move(window)), rs_(RenderSystem::Of(world)) {
    result_.renderer = window_->RendererName();
    last_ = SDL_GetPerformanceCounter();
  }
  const AppResult& Result() const { return result_; }
  World& GetWorld() { return world_; }

  // False once the run has ended (its last frame drawn, the world told it quits).
  bool Step() {
    bool running = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT || e.type == SDL_APP_TERMINATING) running = false;
      if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) window_->ToggleFullscreen();
      if (!o_.deviceInput) continue;
      // Phones send the app to the background without minimising a window.
      if (e.type == SDL_APP_WILLENTERBACKGROUND) world_.NotifyPause(true);
      if (e.type == SDL_APP_DIDENTERFOREGROUND) world_.NotifyPause(false);
      if (e.type == SDL_WINDOWEVENT) {
        switch (e.window.event) {
          case SDL_WINDOWEVENT_MINIMIZED: world_.NotifyPause(true); break;
          case SDL_WINDOWEVENT_RESTORED: world_.NotifyPause(false); break;
          case SDL_WINDOWEVENT_FOCUS_LOST: world_.NotifyFocus(false); break;
          case SDL_WINDOWEVENT_FOCUS_GAINED: world_.NotifyFocus(true); break;
          default: break;
        }
      }
      Input::HandleEvent(e);
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(window_->Renderer(), &w, &h);
    rs_.SetTarget(window_->Renderer(), w, h);
    Uint64 now = SDL_GetPerformanceCounter();
    float dt = static_cast<float>(static_cast<double>(now - last_) / frequency_);
    last_ = now;
    if (o_.beforeFrame) o_.beforeFrame(world_);
    if (o_.frameTime) dt = o_.frameTime(dt);
    world_.Tick(dt);
    ++result_.frames;
    if (o_.afterFrame && !o_.afterFrame(world_)) running = false;
    if (o_.frames >= 0 && result_.frames >= o_.frames) running = false;
    if (QuitSignals::Requested()) running = false;
    // The last frame is read back before presenting: afterwards the back buffer is undefined.
    if (!running && !o_.screenshot.empty() && !SaveWindowPng(window_->Renderer(), o_.screenshot)) result_.exitCode = 1;
    SDL_RenderPresent(window_->Renderer());
    if (!running) {
      rs_.SetTarget(nullptr, 0, 0);
      world_.NotifyQuit();
    }
    return running;
  }

 private:
  World& world_;
  AppOptions o_;
  std::unique_ptr<Window> window_;
  RenderSystem& rs_;
  Uint64 last_ = 0;
  const double frequency_ = static_cast<double>(SDL_GetPerformanceFrequency());
  AppResult result_;
};
}  // namespace

AppResult Application::RunWindowed(World& world, const AppOptions& o) {
  WindowOptions wo;
  wo.title = o.title;
  wo.width = o.width;
  wo.height = o.height;
  wo.fullscreen = o.fullscreen;
#ifdef __EMSCRIPTEN__
  WebPage::FitWindow(wo.width, wo.height);  // the page's whole screen, not a desktop size
#endif
  auto window = Window::Create(wo);
  if (!window) {
    AppResult failed;
    failed.exitCode = 1;
    return failed;
  }
#ifdef __EMSCRIPTEN__
  // The browser calls each frame from its own loop; this call never comes back, and the page
  // runs until it is closed.
  auto* run = new WindowRun(world, o, std::move(window));
  WebPage::RunFrames(world, [run] { return run->Step(); });
  return run->Result();
#else
  WindowRun run(world, o, std::move(window));
  while (run.Step()) {
  }
  return run.Result();
#endif
}

}  // namespace ink
