#include "battle/hud/world_anchor.h"

#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/camera.h"
#include "engine/render/camera2d.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace inkfront {

std::optional<ink::Vec2> WorldToCanvas(const ink::GameObject& ui, ink::Vec3 world) {
  const ink::Canvas* canvas = nullptr;
  for (const ink::GameObject* o = &ui; o && !canvas; o = o->Parent()) canvas = o->GetComponent<ink::Canvas>();
  if (!canvas) return std::nullopt;
  ink::World& w = ui.GetWorld();
  const ink::Vec2 screen = ink::UiSystem::Of(w).ScreenSize();
  const int width = static_cast<int>(screen.x), height = static_cast<int>(screen.y);
  ink::Camera2D camera({0, 0}, 6, width, height);  // the renderer's view when there is no camera
  if (ink::Camera* main = ink::Camera::Main(w)) {
    const ink::Vec3 c = main->GetTransform().Position();
    camera = ink::Camera2D({c.x, c.y}, main->orthographicSize, width, height);
  }
  const ink::Vec2 px = camera.WorldToScreen({world.x, world.y});
  // Relative to the anchor point in the parent's rectangle, which need not start at the canvas's
  // corner (a canvas keeps its panels clear of a notch).
  const ink::GameObject* parent = ui.Parent();
  const auto* parentRect = parent ? parent->GetComponent<ink::UiRect>() : nullptr;
  const auto* rect = ui.GetComponent<ink::UiRect>();
  if (parentRect && rect && parentRect->Layout().valid) {
    const ink::UiLayout& frame = parentRect->Layout();
    if (auto local = frame.ToLocal(px)) {
      const float inset = canvas->InsetOf(ui, screen);
      const ink::Vec2 size = frame.Size() - ink::Vec2{2 * inset, 0};
      return *local - ink::Vec2{frame.min.x + inset + rect->anchorMin.x * size.x, frame.min.y + rect->anchorMin.y * size.y};
    }
  }
  const float s = canvas->ScaleFactor(screen);
  return ink::Vec2{px.x / s, (screen.y - px.y) / s};
}

void WorldAnchor::Place() {
  auto* rect = Owner().GetComponent<ink::UiRect>();
  if (!rect) return;
  if (auto at = WorldToCanvas(Owner(), GetTransform().Position())) rect->anchoredPosition = *at + offset;
}

void WorldAnchor::LateUpdate() {
  offset += drift * ink::Time::DeltaTime();
  Place();
}

}  // namespace inkfront
