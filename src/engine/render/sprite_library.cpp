/*
 * Finds a sprite's mesh by name, loading and tessellating it at the first request and answering
 * later ones from cache_, failures included.
 */
#include "engine/render/sprite_library.h"

#include "engine/base/log.h"
#include "engine/object/assets.h"

namespace ink {

std::filesystem::path SpriteLibrary::PathOf(const std::string& name) const {
  return Assets::Resolve(root_, name, ".json", "sprite");
}

std::shared_ptr<const SpriteMesh> SpriteLibrary::Get(std::string_view name, std::string* error) {
  auto it = cache_.find(name);
  if (it == cache_.end()) {
    Entry entry;
    try {
      if (std::optional<VectorSprite> sprite = LoadVectorSprite(PathOf(std::string(name)), &entry.error))
        entry.mesh = std::make_shared<const SpriteMesh>(TessellateSprite(*sprite));
    } catch (const LoadError& e) {
      entry.error = e.what();
      Log::Error(entry.error);
    }
    it = cache_.emplace(name, std::move(entry)).first;
  }
  // Written on cache hits too, so a second request for a broken name gets the first failure's
  // text.
  if (error) *error = it->second.error;
  return it->second.mesh;
}

}  // namespace ink
