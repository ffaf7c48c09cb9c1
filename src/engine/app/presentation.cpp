/*
 * Installs the services a world needs for input, physics, sound and drawing, then wires them
 * together through callbacks. The render system's overlay runs DrawUi, which lends the UI a
 * painter bound to the current renderer. When the render target changes, the painter and text
 * renderer are dropped, and the next DrawUi builds new ones.
 */
#include "engine/app/presentation.h"

#include "engine/audio/audio_system.h"
#include "engine/input/input.h"
#include "engine/object/assets.h"
#include "engine/physics/physics_world.h"
#include "engine/render/render_system.h"
#include "engine/text/fonts.h"
#include "engine/text/text_draw.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/sdl_ui_painter.h"
#include "engine/ui/ui_navigator.h"
#include "engine/ui/ui_system.h"

namespace ink {

Presentation& Presentation::Install(World& world) {
  // A second call returns the system already there, so the callbacks below are registered once per
  // world.
  if (auto* p = world.GetSystem<Presentation>()) return *p;
  Input::Install(world);
  PointerRouter::Install(world);
  UiNavigator::Of(world);  // after the input system: it reads the frame's keys
  PhysicsWorld::Of(world);
  AudioSystem::Of(world);
  RenderSystem& render = RenderSystem::Of(world);
  UiSystem& ui = UiSystem::Of(world);
  Presentation* p = world.AddSystem(std::make_unique<Presentation>(world));
  render.AddOverlay([p](SDL_Renderer* r, int w, int h) { p->DrawUi(r, w, h); });
  render.OnTargetChange([p](SDL_Renderer*) {
    p->painter_.reset();
    p->text_.reset();
    // Null matches no live renderer, so the next DrawUi rebuilds both objects even if a new
    // renderer reuses the old address.
    p->painterRenderer_ = nullptr;
  });
  ui.SetFallback([&world](Vec2 screenPx) {
    // A tap on the world: the collider under it, through the camera of the last frame drawn.
    Vec2 at = RenderSystem::Of(world).LastCamera().ScreenToWorld(screenPx);
    return PhysicsWorld::Of(world).DispatchPointerDown(at);
  });
  return *p;
}

Presentation::Presentation(World& world)
    : world_(world), fonts_(std::make_unique<FontRegistry>(Assets::Root() / "Fonts")) {}

Presentation::~Presentation() {
  // The painter was given a raw pointer to the text renderer, so it goes first.
  painter_.reset();
  text_.reset();  // its textures belong to the renderer, which outlives this system
}

void Presentation::DrawUi(SDL_Renderer* renderer, int width, int height) {
  UiSystem& ui = UiSystem::Of(world_);
  if (renderer != painterRenderer_) {
    painter_.reset();
    text_ = std::make_unique<TextRenderer>(*fonts_);
    painter_ = std::make_unique<SdlUiPainter>(renderer, &RenderSystem::Of(world_).Sprites(), text_.get());
    painterRenderer_ = renderer;
  }
  ui.SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
  ui.SetPainter(painter_.get());
  ui.DrawAll();
  // The painter is only lent for this draw: a target change can destroy it before the next one.
  ui.SetPainter(nullptr);
}

}  // namespace ink
