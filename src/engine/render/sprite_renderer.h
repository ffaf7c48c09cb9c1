#pragma once
// SpriteRenderer: draws a vector sprite (by name, under the assets) at its object, tinted.
#include <memory>
#include <string>

#include "engine/object/registry.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite_library.h"
#include "engine/render/vector_sprite.h"

namespace ink {

class SpriteRenderer : public Drawable {
 public:
  static void Describe(TypeBuilder<SpriteRenderer>& t) {
    t.Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("sortingLayer", &SpriteRenderer::sortingLayer)
        .Field("orderInLayer", &SpriteRenderer::orderInLayer);
  }
  std::string sprite;  // "Sprites/crate" is assets/Sprites/crate.json
  Color color = Color::White();
  bool flipX = false;

  void SetSprite(std::string name);
  // Native size of the sprite in world units, (0, 0) without one.
  Vec2 NativeSize();
  void Submit(DrawList& list, RenderSystem& system) override;

 private:
  SpriteHandle mesh_;
};

}  // namespace ink
