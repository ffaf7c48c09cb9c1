#pragma once
// The asset folder: everything authored (scenes, templates, catalogues, skeletons, sounds, sheets).
// Paths are relative to it and written without an extension where the game names them by path
// ("Prefabs/Weapon/grenade" is assets/Prefabs/Weapon/grenade.json).
//
// Asset names come from data, which may be hostile: every name goes through Resolve, which keeps
// it inside the asset folder (symlinks included) or refuses it with a message naming the file
// that asked.
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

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

  // Why `name` cannot name an asset, or "" when it can: it is empty, absolute, has a ".." segment,
  // or holds NUL or another control character.
  static std::string NameProblem(std::string_view name);
  // The one way from an asset name to a file: `root`/`name` plus `extension` (unless the name
  // already ends with it), refused by NameProblem or when the resolved path (symlinks followed)
  // leaves `root`. The file need not exist. Throws LoadError "<askedBy>: asset '<name>': why".
  static std::filesystem::path Resolve(const std::filesystem::path& root, std::string_view name,
                                       const char* extension = ".json", std::string_view askedBy = {});

  // Resolve under Root().
  static std::filesystem::path PathOf(const std::string& relative, const char* extension = ".json",
                                      std::string_view askedBy = {});
  // False for a name Resolve refuses, as for a missing file.
  static bool Exists(const std::string& relative, const char* extension = ".json");
  // Parsed JSON of an asset, cached; throws LoadError naming the file when missing or malformed.
  // Nesting deeper than kMaxJsonDepth is refused while parsing, before anything recurses on it.
  static std::shared_ptr<const nlohmann::json> Json(const std::string& relative, const char* extension = ".json");
  static std::string Text(const std::string& relative, const char* extension);
  static void ClearCache();

  // Room for 64 nested objects of a scene (two levels each: the object and its "children")
  // and a field value 32 deep in the last one, so the scene loader's own limits, which name the
  // object, come first; far beyond anything authored.
  static constexpr int kMaxJsonDepth = 200;
  // Asset files larger than this are refused rather than read into memory.
  static constexpr std::uintmax_t kMaxFileBytes = 16u << 20;
};

// Parses JSON text of `file`, refusing nesting beyond `maxDepth`; throws LoadError naming the
// file, with the place of a syntax error (no part of the value is quoted).
nlohmann::json ParseJsonLimited(std::string_view text, const std::string& file, int maxDepth = Assets::kMaxJsonDepth);

// `text` (a name from data) fit for a message: control characters as \xNN, cut after `limit`.
std::string PrintableText(std::string_view text, std::size_t limit = 120);

// At most `limit` characters of a value's JSON, for messages; never walks a deep value whole.
std::string JsonExcerpt(const nlohmann::json& value, std::size_t limit = 60);

}  // namespace ink
