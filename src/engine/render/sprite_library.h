#pragma once
// Vector sprites by name, loaded and tessellated once. A name is a path under the asset root
// without its extension: "Effects/sprites/sleeve" is <root>/Effects/sprites/sleeve.json.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/vector_sprite.h"

namespace ink {

class SpriteLibrary {
 public:
  explicit SpriteLibrary(std::filesystem::path root) : root_(std::move(root)) {}

  const std::filesystem::path& Root() const { return root_; }
  // Throws LoadError for a name that would leave the root (see Assets::Resolve).
  std::filesystem::path PathOf(const std::string& name) const;
  // Null (after logging why) when the file is missing or malformed or the name may not be used; a
  // failure is remembered, so the log names it once. A name already asked for costs a lookup and
  // no allocation, so a panel may ask every frame.
  std::shared_ptr<const SpriteMesh> Get(std::string_view name, std::string* error = nullptr);

 private:
  struct Entry {
    std::shared_ptr<const SpriteMesh> mesh;
    std::string error;
  };
  std::filesystem::path root_;
  std::map<std::string, Entry, std::less<>> cache_;
};

// A drawable's own hold on the mesh of the sprite it names: looked up again only when the name
// changes, so a frame costs no lookup.
class SpriteHandle {
 public:
  const SpriteMesh* Get(SpriteLibrary& library, const std::string& name) {
    if (name != loaded_) {
      mesh_ = name.empty() ? nullptr : library.Get(name);
      loaded_ = name;
    }
    return mesh_.get();
  }

 private:
  std::shared_ptr<const SpriteMesh> mesh_;
  std::string loaded_;
};

}  // namespace ink
