#include "engine/ui/image.h"

#include "engine/object/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/ui_rect.h"

namespace ink {

bool Image::SetNativeSize(SpriteLibrary& sprites) {
  auto* rect = Owner().GetComponent<UiRect>();
  if (sprite.empty() || !rect) return false;
  auto mesh = sprites.Get(sprite);
  if (!mesh) return false;
  rect->sizeDelta = mesh->size;
  // Stretched anchors would add the parent's span to the size: pin them so the size is exact.
  rect->anchorMax = rect->anchorMin;
  return true;
}

}  // namespace ink
