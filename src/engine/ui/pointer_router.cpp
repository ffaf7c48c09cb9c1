/*
 * Polls the input state once per frame and replays it as pointer calls on the world's UiSystem.
 * The mouse goes first, in the order down, move, up, so a click that starts and ends within one
 * frame still arrives as a press before its release.
 */
#include "engine/ui/pointer_router.h"

#include "engine/input/input.h"
#include "engine/ui/ui_system.h"

namespace ink {

PointerRouter& PointerRouter::Install(World& world) {
  if (auto* r = world.GetSystem<PointerRouter>()) return *r;
  return *world.AddSystem(std::make_unique<PointerRouter>(world));
}

void PointerRouter::BeginFrame() {
  UiSystem& ui = UiSystem::Of(world_);
  const Vec2 mouse = Input::MousePosition();
  if (Input::GetMouseButtonDown(0)) ui.PointerDown(mouse, kMousePointer);
  // Moves are sent only while the button is held, so plain hovering reaches no behaviour.
  if (Input::GetMouseButton(0) && !(mouse == lastMouse_)) ui.PointerMove(mouse, kMousePointer);
  if (Input::GetMouseButtonUp(0)) ui.PointerUp(mouse, kMousePointer);
  lastMouse_ = mouse;
  for (const Touch& t : Input::Touches()) {
    // Finger ids start above the mouse's.
    const int id = static_cast<int>(t.id % 1000000) + 1;
    switch (t.phase) {
      case TouchPhase::Began: ui.PointerDown(t.position, id); break;
      case TouchPhase::Moved: ui.PointerMove(t.position, id); break;
      case TouchPhase::Ended:
      case TouchPhase::Cancelled: ui.PointerUp(t.position, id); break;
      case TouchPhase::Stationary: break;
    }
  }
}

}  // namespace ink
