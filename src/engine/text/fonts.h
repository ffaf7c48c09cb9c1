#pragma once
// The font registry: opens the font each language needs, at each pixel size, once.
// SDL_ttf has no glyph fallback, so a language must be given a font that covers its script.
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/text/font_table.h"

namespace ink {

enum class FontKind { Plain, Rich };

class FontRegistry {
 public:
  // Looks for font files in `fontsDir` first (a packaged build ships fonts there; it may be
  // missing), then in Debian's font folders. Reads the table from fontsDir/fonts.json when
  // present, else uses the built-in table.
  explicit FontRegistry(std::filesystem::path fontsDir = {});
  FontRegistry(std::filesystem::path fontsDir, FontTable table);
  ~FontRegistry();
  FontRegistry(const FontRegistry&) = delete;
  FontRegistry& operator=(const FontRegistry&) = delete;

  // The font for a language ("English", "Arabic", ...) at an em size in pixels (clamped to
  // 1..512). Owned and cached by the registry until it is destroyed. When the language's font is
  // missing, logs an error naming the files searched and returns any font that exists; null only
  // when no font file exists at all. `bold` without a bold file emboldens the regular face.
  TTF_Font* Get(std::string_view language, FontKind kind, int pixelSize, bool bold = false);

  // The file Get opens for these arguments; empty when there is none.
  std::filesystem::path Resolve(std::string_view language, FontKind kind, bool bold = false);

  const std::vector<std::filesystem::path>& SearchDirs() const { return searchDirs_; }
  const FontTable& Table() const { return table_; }

  // Debian's folders for the fonts the built-in table names.
  static std::vector<std::filesystem::path> SystemFontDirs();

 private:
  struct Choice {
    std::filesystem::path file;
    bool emboldened = false;  // bold asked for, no bold file: TTF_STYLE_BOLD on the regular
  };
  Choice Choose(std::string_view language, FontKind kind, bool bold);
  std::filesystem::path Find(const std::vector<std::string>& names) const;
  std::filesystem::path AnyExistingFont() const;
  const LanguageFonts* Entry(std::string_view language);

  std::vector<std::filesystem::path> searchDirs_;
  std::size_t ownDirs_ = 0;  // the first ones are the game's own (fontsDir)
  FontTable table_;
  bool ttfReady_ = false;
  std::map<std::tuple<std::string, int, bool>, Choice, std::less<>> choices_;  // language, kind, bold
  std::map<std::tuple<std::string, int, bool>, TTF_Font*> fonts_;            // file, size, emboldened
  std::set<std::string, std::less<>> reported_;                             // messages logged once
};

}  // namespace ink
