#ifdef __EMSCRIPTEN__
#include "engine/app/web_page.h"

#include <emscripten.h>

#include <utility>

#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/storage/web_storage.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace ink {
namespace {
World* pageWorld = nullptr;
std::function<bool()> pageStep;

void OneFrame() {
  if (!pageStep()) {
    emscripten_cancel_main_loop();
    pageStep = nullptr;
    pageWorld = nullptr;
  }
}
}  // namespace

bool WebPage::InBrowser() {
  return EM_ASM_INT({ return typeof window !== 'undefined' && typeof document !== 'undefined' ? 1 : 0; }) != 0;
}

void WebPage::FitWindow(int& width, int& height) {
  width = EM_ASM_INT({ return Math.max(1, Math.floor(window.innerWidth)); });
  height = EM_ASM_INT({ return Math.max(1, Math.floor(window.innerHeight)); });
}

void WebPage::RunFrames(World& world, std::function<bool()> step) {
  pageWorld = &world;
  pageStep = std::move(step);
  // 0: at the browser's own rate (requestAnimationFrame), which stops while the page is hidden.
  emscripten_set_main_loop(OneFrame, 0, 1);
  __builtin_unreachable();
}

}  // namespace ink

// Called by the page when it is hidden or shown again. A hidden page gets no more frames (and a
// phone may kill it at any moment), so the game pauses and saves now, and the files reach the
// browser's storage before this returns to the page.
extern "C" EMSCRIPTEN_KEEPALIVE void inkfront_page_hidden(int hidden) {
  if (!ink::pageWorld) return;
  ink::pageWorld->NotifyPause(hidden != 0);
  if (hidden) ink::PersistPlayerFiles();
}
#endif

#ifdef __EMSCRIPTEN__
// What the page's own checks (and a curious player's console) can ask: the scene on screen and
// the game time, which stands still while the game is paused.
extern "C" EMSCRIPTEN_KEEPALIVE const char* inkfront_page_scene() {
  return ink::pageWorld ? ink::pageWorld->ActiveSceneName().c_str() : "";
}
extern "C" EMSCRIPTEN_KEEPALIVE double inkfront_page_game_time() {
  return ink::pageWorld ? ink::pageWorld->GetClock().time : 0;
}
// The centre of the shown UI object named `name`, as a fraction of the screen along `axis` (0
// across, 1 down), so the page's tests tap a control wherever the layout puts it; -1 when none.
extern "C" EMSCRIPTEN_KEEPALIVE double inkfront_page_ui_centre(const char* name, int axis) {
  if (!ink::pageWorld || !name) return -1;
  const ink::GameObject* o = ink::pageWorld->FindByName(name);
  const auto* rect = o && o->ActiveInHierarchy() ? o->GetComponent<ink::UiRect>() : nullptr;
  if (!rect) return -1;
  ink::UiSystem& ui = ink::UiSystem::Of(*ink::pageWorld);
  ui.LayOut();
  const ink::ScreenRect r = rect->ScreenBounds();
  const ink::Vec2 screen = ui.ScreenSize();
  if (screen.x <= 0 || screen.y <= 0) return -1;
  return axis == 0 ? (r.x + r.w * 0.5) / screen.x : (r.y + r.h * 0.5) / screen.y;
}
#endif
