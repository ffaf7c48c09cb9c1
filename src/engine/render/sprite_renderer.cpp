/*
 * Resolves a sprite name to its mesh through the render system's library and queues it at the
 * object's transform.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/object/game_object.h"
#include "engine/render/render_system.h"

namespace ink {

void SpriteRenderer::SetSprite(std::string name) { sprite = std::move(name); }

Vec2 SpriteRenderer::NativeSize() {
  if (!OwnerPtr()) return {};
  auto mesh = RenderSystem::Of(Owner().GetWorld()).Sprites().Get(sprite);
  return mesh ? mesh->size : Vec2{};
}

void SpriteRenderer::Submit(DrawList& list, RenderSystem& system) {
  const SpriteMesh* mesh = mesh_.Get(system.Sprites(), sprite);
  if (!mesh) return;
  Affine2 m = WorldTransform();
  // Multiplied on the right, the mirror acts in the sprite's own space, about its pivot, before
  // the object's transform.
  if (flipX) m = m * Affine2::Scale(Vec2{-1, 1});
  list.AddSprite(sortingLayer, orderInLayer, *mesh, m, color);
}

}  // namespace ink
