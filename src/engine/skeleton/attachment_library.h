#pragma once
// AttachmentLibrary: pictures the game adds at start-up from its catalogue (weapons, helmets,
// backpacks, masks), found by (slot name, attachment name) when a skeleton's skins do not have
// them. Shared by every skeleton; registering the same pair again replaces the picture (figures
// showing the old one keep it until their slot is set again).
//
//   AttachmentLibrary::Register("rifles", "AK", akSprite, {.offset = {0.05f, 0}, .rotation = 0});
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/vector_sprite.h"
#include "engine/skeleton/skeleton_data.h"

namespace ink {

struct AttachmentPlacement {
  Vec2 offset;         // world units in the slot bone's frame
  float rotation = 0;  // degrees relative to the bone
  bool tinted = false; // multiply by the figure's fill colour
};

class AttachmentLibrary {
 public:
  static void Register(std::string_view slot, std::string_view name, const VectorSprite& sprite,
                       AttachmentPlacement placement = {});
  static void Register(std::string_view slot, std::string_view name, std::vector<VectorShape> shapes,
                       AttachmentPlacement placement = {});
  // Null when nothing is registered under the pair.
  static const Attachment* Find(std::string_view slot, std::string_view name);
  static void Clear();
};

}  // namespace ink
