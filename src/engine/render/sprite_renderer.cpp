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
  if (sprite.empty()) return;
  if (loaded_ != sprite) {
    mesh_ = system.Sprites().Get(sprite);
    loaded_ = sprite;
  }
  if (!mesh_) return;
  Affine2 m = WorldTransform();
  if (flipX) m = m * Affine2::Scale(Vec2{-1, 1});
  list.AddSprite(sortingLayer, orderInLayer, *mesh_, m, color);
}

}  // namespace ink
