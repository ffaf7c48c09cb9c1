/*
 * Maps a language, a field kind and a bold flag to a font file, and that file to an open SDL_ttf
 * font. Get asks Choose for the file; Choose takes the names from Entry, looks for them with Find,
 * and turns to AnyExistingFont when none is there. Choices and opened fonts are cached, failures
 * included, so a request once answered keeps its answer even if font files are added later.
 */
#include "engine/text/fonts.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/object/assets.h"

namespace ink {
namespace {

constexpr int kMaxPixelSize = 512;

std::string Describe(std::string_view language, FontKind kind, bool bold) {
  std::string s = "'" + std::string(language) + "' (" + (kind == FontKind::Plain ? "plain" : "rich");
  return s + (bold ? ", bold)" : ")");
}

// The extension is compared in lower case, so FONT.TTF counts. The unsigned char parameter
// matters: std::tolower is undefined for negative values.
bool IsFontFile(const std::filesystem::path& p) {
  std::string ext = p.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".ttf" || ext == ".ttc" || ext == ".otf";
}

}  // namespace

// The order is the priority. Find does not enter subfolders, so nested folders have to be listed
// on their own.
std::vector<std::filesystem::path> FontRegistry::SystemFontDirs() {
  return {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/wqy",
          "/usr/share/fonts/opentype/noto", "/usr/share/fonts/truetype", "/usr/share/fonts"};
}

// fontsDir is copied, not moved, into the first argument: the second one reads it too, and the
// order in which arguments are evaluated is unspecified.
FontRegistry::FontRegistry(std::filesystem::path fontsDir)
    : FontRegistry(fontsDir, LoadFontTable(fontsDir.empty() ? fontsDir : fontsDir / "fonts.json")) {}

FontRegistry::FontRegistry(std::filesystem::path fontsDir, FontTable table) : table_(std::move(table)) {
  if (!fontsDir.empty()) {
    // Has to go in before the system folders, because Find takes the first ownDirs_ entries for
    // the game's own.
    searchDirs_.push_back(std::move(fontsDir));
    ownDirs_ = 1;
  }
  for (auto& dir : SystemFontDirs()) searchDirs_.push_back(std::move(dir));
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) Log::Error(std::string("fonts: SDL_ttf failed to start: ") + TTF_GetError());
}

FontRegistry::~FontRegistry() {
  // Fonts must be closed while SDL_ttf is still running, hence before TTF_Quit. Null entries are
  // files that failed to open.
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
  if (ttfReady_) TTF_Quit();
}

std::filesystem::path FontRegistry::Find(const std::vector<std::string>& names) const {
  std::error_code error;
  // Names form the outer loop, so their order outranks that of the folders: with {a.ttf, b.ttf},
  // an a.ttf in the last system folder beats a b.ttf in the game's own.
  for (const std::string& name : names) {
    for (std::size_t i = 0; i < searchDirs_.size(); ++i) {
      std::filesystem::path file;
      try {
        // The game's own folder may hold symlinks: keep them inside it. The system folders are
        // the distribution's.
        file = i < ownDirs_ ? Assets::Resolve(searchDirs_[i], name, nullptr, "fonts") : searchDirs_[i] / name;
      } catch (const LoadError& e) {
        Log::Error(e.what());
        continue;
      }
      if (std::filesystem::is_regular_file(file, error)) return file;
    }
  }
  return {};
}

std::filesystem::path FontRegistry::AnyExistingFont() const {
  if (auto it = table_.languages.find(table_.fallbackLanguage); it != table_.languages.end()) {
    if (auto file = Find(it->second.plain.regular); !file.empty()) return file;
  }
  for (const auto& [language, fonts] : table_.languages) {
    if (auto file = Find(fonts.plain.regular); !file.empty()) return file;
    if (auto file = Find(fonts.rich.regular); !file.empty()) return file;
  }
  // Nothing the table names exists: any font file in the search folders will do.
  std::error_code error;
  // Unlike Find, this enters subfolders. A missing folder sets error instead of throwing, which
  // ends its loop and lets the next folder have its turn.
  for (const auto& dir : searchDirs_) {
    for (auto it = std::filesystem::recursive_directory_iterator(dir, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
      if (it->is_regular_file(error) && IsFontFile(it->path())) return it->path();
    }
    error.clear();
  }
  return {};
}

const LanguageFonts* FontRegistry::Entry(std::string_view language) {
  if (auto it = table_.languages.find(language); it != table_.languages.end()) return &it->second;
  const std::string message = "fonts: no fonts listed for language '" + std::string(language) + "'; using '" +
                              table_.fallbackLanguage + "'";
  // Choose gets here separately for each kind and bold flag; reported_ keeps that to one warning
  // per language.
  if (reported_.insert(message).second) Log::Warning(message);
  if (auto it = table_.languages.find(table_.fallbackLanguage); it != table_.languages.end()) return &it->second;
  return nullptr;
}

FontRegistry::Choice FontRegistry::Choose(std::string_view language, FontKind kind, bool bold) {
  const auto key = std::make_tuple(std::string(language), static_cast<int>(kind), bold);
  if (auto it = choices_.find(key); it != choices_.end()) return it->second;

  Choice choice;
  const LanguageFonts* entry = Entry(language);
  const FontFiles* files = entry ? (kind == FontKind::Plain ? &entry->plain : &entry->rich) : nullptr;
  if (files && bold) {
    choice.file = Find(files->bold);
    if (choice.file.empty() && !files->bold.empty()) {
      Log::Warning("fonts: no bold font for " + Describe(language, kind, false) + " among " + [&] {
        std::string list;
        for (const auto& name : files->bold) list += (list.empty() ? "" : ", ") + name;
        return list;
      }() + "; emboldening the regular font");
    }
  }
  // Reached by regular requests and by bold ones without a bold file. Only the latter set
  // emboldened, which then also applies to a last-resort font.
  if (choice.file.empty()) {
    choice.emboldened = bold;
    if (files) choice.file = Find(files->regular);
    if (choice.file.empty()) {
      std::string searched;
      for (const auto& name : files ? files->regular : std::vector<std::string>{})
        for (const auto& dir : searchDirs_) searched += (searched.empty() ? "" : ", ") + (dir / name).string();
      choice.file = AnyExistingFont();
      Log::Error("fonts: no font for " + Describe(language, kind, false) + "; searched " +
                 (searched.empty() ? std::string("nothing (no files listed)") : searched) + "; " +
                 (choice.file.empty() ? std::string("no font file exists at all, text will not be drawn")
                                      : "falling back to " + choice.file.string()));
    }
  }
  // An empty choice is stored as well, so the search and its error message are not repeated for
  // the same request.
  choices_.emplace(key, choice);
  return choice;
}

std::filesystem::path FontRegistry::Resolve(std::string_view language, FontKind kind, bool bold) {
  return Choose(language, kind, bold).file;
}

TTF_Font* FontRegistry::Get(std::string_view language, FontKind kind, int pixelSize, bool bold) {
  if (!ttfReady_) return nullptr;
  const Choice choice = Choose(language, kind, bold);
  if (choice.file.empty()) return nullptr;
  // Clamped before the key is built, so sizes 600 and 512 share one font.
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  // Keyed by file, so languages that use the same file share the font. emboldened belongs in the
  // key because the style is set on the font object, and a regular request must not receive that
  // one.
  const auto key = std::make_tuple(choice.file.string(), pixelSize, choice.emboldened);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;

  TTF_Font* font = TTF_OpenFontIndex(choice.file.c_str(), pixelSize, 0);
  if (!font) {
    const std::string message = "fonts: cannot open " + choice.file.string() + ": " + TTF_GetError();
    if (reported_.insert(message).second) Log::Error(message);
    fonts_.emplace(key, nullptr);  // a broken file is not retried every frame
    return nullptr;
  }
  if (choice.emboldened) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  fonts_.emplace(key, font);
  return font;
}

}  // namespace ink
