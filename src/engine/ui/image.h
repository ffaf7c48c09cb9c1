#pragma once
// Image: a vector sprite fitted to the object's rectangle, or a solid rectangle of its colour when
// no sprite is named. The sprite's colours are multiplied by the image's colour. A partial fill
// (see fill_geometry.h) applies to solid images; a sprite is drawn whole. UI sprites are authored
// in reference pixels, so a sprite's native size is its size on the canvas.
#include <string>

#include "engine/object/registry.h"
#include "engine/ui/fill_geometry.h"
#include "engine/ui/graphic.h"

namespace ink {

class SpriteLibrary;

class Image : public Graphic {
 public:
  static void Describe(TypeBuilder<Image>& t) {
    t.Field("sprite", &Image::sprite)
        .Field("color", &Image::color)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount)
        .Field("raycastTarget", &Image::raycastTarget);
  }

  std::string sprite;  // sprite name (see SpriteLibrary); empty: a solid colour
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1;  // 0..1

  // Sizes the rectangle to the sprite's native size (reference pixels). False, leaving the size,
  // when there is no sprite or it cannot be loaded.
  bool SetNativeSize(SpriteLibrary& sprites);
};

}  // namespace ink
