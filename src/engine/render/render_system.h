#pragma once
// RenderSystem: draws the world each frame into whatever target it was given (a window, an
// off-screen surface, or nothing when headless without a screenshot): the main camera's view of
// every running Drawable, sorted by layer, then the overlays (the UI) on top.
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ordered_slots.h"
#include "engine/object/world.h"
#include "engine/render/drawable.h"
#include "engine/render/camera2d.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_library.h"
#include "engine/render/vector_renderer.h"

namespace ink {

class Drawable;
struct ParticleEffect;

class RenderSystem final : public WorldSystem {
 public:
  // The world's render system, made on first use.
  static RenderSystem& Of(World& world);

  explicit RenderSystem(World& world);
  ~RenderSystem() override;

  // Where frames go; null stops drawing (headless without a screenshot). Set it to null before
  // destroying the renderer: listeners drop what they made with it (textures).
  void SetTarget(SDL_Renderer* renderer, int width, int height);
  using TargetListener = std::function<void(SDL_Renderer* next)>;
  void OnTargetChange(TargetListener listener) { targetListeners_.push_back(std::move(listener)); }
  SDL_Renderer* Target() const { return renderer_; }
  int TargetWidth() const { return width_; }
  int TargetHeight() const { return height_; }

  void Add(Drawable* drawable);
  void Remove(Drawable* drawable);
  std::size_t DrawableCount() const { return drawables_.Size(); }

  // Adds draws of things that are not Drawables (skeletons) to the frame's list.
  using Submitter = std::function<void(DrawList&)>;
  void AddSubmitter(Submitter submitter) { submitters_.push_back(std::move(submitter)); }

  // Drawn after the world, in the order added (the UI adds itself here).
  using Overlay = std::function<void(SDL_Renderer*, int width, int height)>;
  void AddOverlay(Overlay overlay) { overlays_.push_back(std::move(overlay)); }

  SpriteLibrary& Sprites() { return sprites_; }
  // A particle effect by name ("Effects/particles/smoke"), loaded once; null if broken or if the
  // name leaves the asset folder (logged, naming `askedBy`).
  std::shared_ptr<const ParticleEffect> Effect(const std::string& name, std::string_view askedBy = "particle effect");

  // The size a headless world is viewed at: the UI's reference canvas.
  static constexpr int kHeadlessWidth = 1920, kHeadlessHeight = 1080;

  // The camera of the last frame drawn (its viewport is the target; headless, the reference size).
  const Camera2D& LastCamera() const { return camera_; }

  void Render() override;
  // Draws one frame now, outside the world's frame (screenshots after the last frame).
  void DrawFrame();

 private:
  // Points the view at the main camera; returns the camera's background colour.
  Color UpdateView();

  World& world_;
  SDL_Renderer* renderer_ = nullptr;
  int width_ = 0, height_ = 0;
  std::unique_ptr<VectorRenderer> vector_;
  OrderedSlots<Drawable, &Drawable::drawSlot_> drawables_;  // in the order they were enabled: the draw list's tie-break
  std::vector<Overlay> overlays_;
  std::vector<Submitter> submitters_;
  std::vector<TargetListener> targetListeners_;
  SpriteLibrary sprites_;
  std::map<std::string, std::shared_ptr<const ParticleEffect>, std::less<>> effects_;
  DrawList list_;
  Camera2D camera_;
};

}  // namespace ink
