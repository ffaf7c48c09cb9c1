/*
 * Looks up an item's sprite, sizes the image from it, then picks one uniform scale that respects
 * both the width factor and the parent's frame.
 */
#include "meta/shop/item_picture.h"

#include "engine/object/game_object.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "meta/menu_manager.h"

namespace inkfront {

bool ShowItemPicture(ink::Image& image, const std::string& sprite, float divisor, float pixelsPerUnit) {
  image.sprite.clear();
  auto* rect = image.Owner().GetComponent<ink::UiRect>();
  auto mesh = ink::RenderSystem::Of(image.Owner().GetWorld()).Sprites().Get(sprite);
  if (!mesh || !rect) return false;  // a missing sprite is logged by the library, with its file
  image.sprite = sprite;
  rect->sizeDelta = mesh->size * pixelsPerUnit;
  rect->anchorMax = rect->anchorMin;
  // A zero or negative divisor counts as 1, so the division stays defined.
  float scale = MenuManager::return_factor_size_image(rect->sizeDelta.x / (divisor > 0 ? divisor : 1));
  const ink::GameObject* parent = image.Owner().Parent();
  if (const auto* frame = parent ? parent->GetComponent<ink::UiRect>() : nullptr) {
    const ink::Vec2 room = frame->sizeDelta;
    // Scale only ever shrinks here: a picture 900 wide at scale 1 in a frame 600 wide gets 600 /
    // 900 = 0.67. The height test then uses that reduced scale, and a frame side of zero sets no
    // limit.
    if (room.x > 0 && rect->sizeDelta.x * scale > room.x) scale = room.x / rect->sizeDelta.x;
    if (room.y > 0 && rect->sizeDelta.y * scale > room.y) scale = room.y / rect->sizeDelta.y;
  }
  image.Owner().GetTransform().SetLocalScale({scale, scale, 1});
  return true;
}

}  // namespace inkfront
