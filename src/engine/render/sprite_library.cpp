#include "engine/render/sprite_library.h"

namespace ink {

std::shared_ptr<const SpriteMesh> SpriteLibrary::Get(const std::string& name, std::string* error) {
  auto it = cache_.find(name);
  if (it == cache_.end()) {
    Entry entry;
    if (std::optional<VectorSprite> sprite = LoadVectorSprite(PathOf(name), &entry.error))
      entry.mesh = std::make_shared<const SpriteMesh>(TessellateSprite(*sprite));
    it = cache_.emplace(name, std::move(entry)).first;
  }
  if (error) *error = it->second.error;
  return it->second.mesh;
}

}  // namespace ink
