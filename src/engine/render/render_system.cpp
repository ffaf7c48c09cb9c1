/*
 * Turns the world into one frame on the current target. The view is taken from the main camera,
 * enabled drawables and then submitters fill a draw list, the list is drawn through the
 * VectorRenderer, and overlays go on top with the SDL renderer itself. Without a target a frame
 * ends once the view is updated. Particle effects are cached here by name, failed loads included.
 */
#include "engine/render/render_system.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/object/assets.h"
#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/particle_effect.h"

namespace ink {

RenderSystem& RenderSystem::Of(World& world) {
  if (auto* s = world.GetSystem<RenderSystem>()) return *s;
  return *world.AddSystem(std::make_unique<RenderSystem>(world));
}

RenderSystem::RenderSystem(World& world) : world_(world), sprites_(Assets::Root()) {}
RenderSystem::~RenderSystem() = default;

void RenderSystem::SetTarget(SDL_Renderer* renderer, int width, int height) {
  // Listeners run while renderer_ still holds the old renderer, so they can free what they made
  // with it. A call that only changes the size skips them but still rebuilds the VectorRenderer.
  if (renderer != renderer_)
    for (auto& listener : targetListeners_) listener(renderer);
  renderer_ = renderer;
  width_ = width;
  height_ = height;
  vector_ = renderer ? std::make_unique<VectorRenderer>(renderer) : nullptr;
}

void RenderSystem::Add(Drawable* drawable) { drawables_.Add(drawable); }

void RenderSystem::Remove(Drawable* drawable) { drawables_.Remove(drawable); }

std::shared_ptr<const ParticleEffect> RenderSystem::Effect(const std::string& name, std::string_view askedBy) {
  if (auto it = effects_.find(name); it != effects_.end()) return it->second;
  std::shared_ptr<const ParticleEffect> fx;
  try {
    if (auto loaded = LoadParticleEffect(Assets::PathOf(name, ".json", askedBy), &sprites_))
      fx = std::make_shared<const ParticleEffect>(std::move(*loaded));
  } catch (const LoadError& e) {
    Log::Error(e.what());
  }
  effects_[name] = fx;  // a broken effect is logged once and stays absent
  return fx;
}

void RenderSystem::Render() { DrawFrame(); }

Color RenderSystem::UpdateView() {
  // Without a target (headless) the view still follows the main camera over the size the UI lays
  // out for, so that a tap on the screen finds the world object under it.
  const int w = renderer_ ? width_ : kHeadlessWidth;
  const int h = renderer_ ? height_ : kHeadlessHeight;
  Color background{0.93f, 0.92f, 0.88f, 1};
  // Without a main camera the view stays centred on the origin with size 6.
  camera_ = Camera2D({0, 0}, 6, w, h);
  if (Camera* cam = Camera::Main(world_)) {
    const Vec3 p = cam->GetTransform().Position();
    const Vec2 shake = cam->ShakeOffset();
    camera_ = Camera2D({p.x + shake.x, p.y + shake.y}, cam->orthographicSize, w, h);
    background = cam->background;
  }
  return background;
}

void RenderSystem::DrawFrame() {
  // The view comes first because Submit may read LastCamera, as SkyGradient does, and headless
  // worlds need it too.
  const Color background = UpdateView();
  if (!renderer_ || !vector_) return;
  SDL_SetRenderDrawColor(renderer_, background.R8(), background.G8(), background.B8(), 255);
  SDL_RenderClear(renderer_);
  vector_->SetView(camera_);
  list_.Clear();
  drawables_.ForEach([&](Drawable* d) {
    if (d->IsActiveAndEnabled()) d->Submit(list_, *this);
  });
  for (auto& submit : submitters_) submit(list_);
  list_.Draw(*vector_);
  // Overlays bypass the VectorRenderer, so its pending geometry must be out before them or it
  // would land over the UI.
  vector_->Flush();
  for (auto& overlay : overlays_) overlay(renderer_, width_, height_);
}

}  // namespace ink
