#pragma once
// The asset folder: everything authored (scenes, templates, catalogues, skeletons, sounds, sheets).
// Paths are relative to it and written without an extension where the game names them by path
// ("Prefabs/Weapon/grenade" is assets/Prefabs/Weapon/grenade.json).
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace ink {

// A broken asset: the text names the file and, where it can, the object and field.
class LoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Assets {
 public:
  // The root: set explicitly, else $INKFRONT_ASSETS, else "assets" beside the program or the
  // working folder, else the source tree the program was built from.
  static const std::filesystem::path& Root();
  static void SetRoot(std::filesystem::path root);
  // The assets of the source tree the program was built from (tests read fonts and sounds there).
  static std::filesystem::path SourceTree();

  static std::filesystem::path PathOf(const std::string& relative, const char* extension = ".json");
  static bool Exists(const std::string& relative, const char* extension = ".json");
  // Parsed JSON of an asset, cached; throws LoadError naming the file when missing or malformed.
  static std::shared_ptr<const nlohmann::json> Json(const std::string& relative, const char* extension = ".json");
  static std::string Text(const std::string& relative, const char* extension);
  static void ClearCache();
};

}  // namespace ink
