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

namespace {

ink::Canvas* CanvasAbove(const ink::GameObject& ui) {
  ink::Canvas* canvas = nullptr;
  for (const ink::GameObject* o = &ui; o && !canvas; o = o->Parent()) canvas = o->GetComponent<ink::Canvas>();
  return canvas;
}

// `screen`: the window's size in pixels, as the UI system has it.
ink::Vec2 ProjectToCanvas(const ink::Canvas& canvas, ink::World& w, ink::Vec2 screen, ink::Vec3 world) {
  const int width = static_cast<int>(screen.x), height = static_cast<int>(screen.y);
  ink::Camera2D camera({0, 0}, 6, width, height);  // the renderer's view when there is no camera
  if (ink::Camera* main = ink::Camera::Main(w)) {
    const ink::Vec3 c = main->GetTransform().Position();
    camera = ink::Camera2D({c.x, c.y}, main->orthographicSize, width, height);
  }
  const ink::Vec2 px = camera.WorldToScreen({world.x, world.y});
  const float s = canvas.ScaleFactor(screen);
  return ink::Vec2{px.x / s, (screen.y - px.y) / s};
}

}  // namespace

std::optional<ink::Vec2> WorldToCanvas(const ink::GameObject& ui, ink::Vec3 world) {
  const ink::Canvas* canvas = CanvasAbove(ui);
  if (!canvas) return std::nullopt;
  return WorldToCanvas(*canvas, ui.GetWorld(), world);
}

ink::Vec2 WorldToCanvas(const ink::Canvas& canvas, ink::World& w, ink::Vec3 world) {
  return ProjectToCanvas(canvas, w, ink::UiSystem::Of(w).ScreenSize(), world);
}

void WorldAnchor::Place() {
  if (!looked_ || parent_ != Owner().Parent()) {
    looked_ = true;
    parent_ = Owner().Parent();
    rect_ = Owner().GetComponent<ink::UiRect>();
    canvas_ = CanvasAbove(Owner());
  }
  ink::UiRect* rect = rect_.Get();
  const ink::Canvas* canvas = canvas_.Get();
  if (!rect || !canvas) return;
  // On a notched screen a point-anchored rectangle is laid out in its parent less the canvas's
  // notch inset, so its anchor corner sits that far in.
  ink::World& world = Owner().GetWorld();
  const ink::Vec2 screen = ink::UiSystem::Of(world).ScreenSize();
  const float inset = canvas->InsetOf(Owner(), screen);
  rect->anchoredPosition =
      ProjectToCanvas(*canvas, world, screen, GetTransform().Position()) + offset - ink::Vec2{inset, 0};
}

void WorldAnchor::LateUpdate() {
  offset += drift * ink::Time::DeltaTime();
  if (placesItself_) Place();
}

}  // namespace inkfront
