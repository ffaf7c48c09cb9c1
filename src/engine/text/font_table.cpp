/*
 * Builds the table of font files by language from JSON, laying a file's entries over a built-in
 * table. ParseFontTable hands each language to ParseLanguage, which goes down through ParseFiles
 * to ParseNames. Those three throw at the first fault, and ParseFontTable catches per language,
 * logs and moves on, so one bad entry does not cost the others. LoadFontTable starts from the
 * built-in table, so a missing or broken file still leaves its languages in place.
 */
#include "engine/text/font_table.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/object/assets.h"

namespace ink {
namespace {

// Read by the same parser as a file, so an edit here must meet the same rules: an empty "bold"
// list is accepted, an empty "regular" list makes the whole language be skipped.
constexpr std::string_view kBuiltinTable = R"({
  "fallbackLanguage": "English",
  "languages": {
    "English":  {"plain": {"regular": ["DejaVuSans.ttf"], "bold": ["DejaVuSans-Bold.ttf"]},
                 "rich":  {"regular": ["DejaVuSans.ttf"], "bold": ["DejaVuSans-Bold.ttf"]}},
    "Russian":  {"plain": {"regular": ["DejaVuSans.ttf"], "bold": ["DejaVuSans-Bold.ttf"]},
                 "rich":  {"regular": ["DejaVuSans.ttf"], "bold": ["DejaVuSans-Bold.ttf"]}},
    "Arabic":   {"plain": {"regular": ["DejaVuSans.ttf"], "bold": ["DejaVuSans-Bold.ttf"]},
                 "rich":  {"regular": ["DejaVuSans.ttf"], "bold": ["DejaVuSans-Bold.ttf"]}},
    "Chinese":  {"plain": {"regular": ["wqy-microhei.ttc", "NotoSansCJK-Regular.ttc"], "bold": []},
                 "rich":  {"regular": ["wqy-microhei.ttc", "NotoSansCJK-Regular.ttc"], "bold": []}},
    "Japanese": {"plain": {"regular": ["wqy-microhei.ttc", "NotoSansCJK-Regular.ttc"], "bold": []},
                 "rich":  {"regular": ["wqy-microhei.ttc", "NotoSansCJK-Regular.ttc"], "bold": []}},
    "Korean":   {"plain": {"regular": ["wqy-microhei.ttc", "NotoSansCJK-Regular.ttc"], "bold": []},
                 "rich":  {"regular": ["wqy-microhei.ttc", "NotoSansCJK-Regular.ttc"], "bold": []}}
  }
})";

using nlohmann::json;

// Throws std::runtime_error with the place of the fault; the caller adds file and language.
std::vector<std::string> ParseNames(const json& value, std::string_view field) {
  if (!value.is_array()) throw std::runtime_error(std::string(field) + " must be a list of file names");
  std::vector<std::string> names;
  for (const json& item : value) {
    if (!item.is_string() || item.get<std::string>().empty())
      throw std::runtime_error(std::string(field) + " must hold non-empty file names");
    // Plain file names only: they are looked up in the font folders and must stay there.
    const std::string& name = item.get_ref<const std::string&>();
    // An empty `why` means no objection. Both kinds of slash are refused on every platform, so
    // "fonts/a.ttf" fails here even if NameProblem accepts it.
    std::string why = Assets::NameProblem(name);
    if (why.empty() && name.find_first_of("/\\") != std::string::npos) why = "a font is named by its file name alone";
    if (!why.empty()) throw std::runtime_error(std::string(field) + ": font '" + JsonExcerpt(item) + "': " + why);
    names.push_back(item.get<std::string>());
  }
  return names;
}

// `kind` prefixes the messages: {"regular": "a.ttf"} under "plain" gives "plain.regular must be a
// list of file names". A missing "bold" ends up like an empty list.
FontFiles ParseFiles(const json& value, const std::string& kind) {
  if (!value.is_object()) throw std::runtime_error("'" + kind + "' must be an object");
  FontFiles files;
  for (const auto& [key, item] : value.items()) {
    if (key == "regular") files.regular = ParseNames(item, kind + ".regular");
    else if (key == "bold") files.bold = ParseNames(item, kind + ".bold");
    else throw std::runtime_error("unknown field '" + kind + "." + key + "'");
  }
  // Catches both an absent "regular" and an empty list, which ParseNames lets through.
  if (files.regular.empty()) throw std::runtime_error("'" + kind + ".regular' lists no font file");
  return files;
}

LanguageFonts ParseLanguage(const json& value) {
  if (!value.is_object()) throw std::runtime_error("entry must be an object");
  LanguageFonts fonts;
  bool plain = false, rich = false;
  for (const auto& [key, item] : value.items()) {
    if (key == "plain") { fonts.plain = ParseFiles(item, key); plain = true; }
    else if (key == "rich") { fonts.rich = ParseFiles(item, key); rich = true; }
    else throw std::runtime_error("unknown field '" + key + "'");
  }
  // One style alone is not enough: the entry is rejected whole, with no borrowing from the other
  // style.
  if (!plain || !rich) throw std::runtime_error("needs both 'plain' and 'rich'");
  return fonts;
}

}  // namespace

FontTable ParseFontTable(std::string_view text, std::string_view source) {
  FontTable table;
  // With exceptions turned off, a syntax error comes back as a discarded value, tested next,
  // instead of a throw.
  const json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    Log::Error(std::string(source) + ": not a JSON object; font table ignored");
    return table;
  }
  for (const auto& [key, value] : root.items()) {
    // The kind is part of the test, so a known name with the wrong kind, such as
    // "fallbackLanguage": 5, falls through to the last branch and is logged there.
    if (key == "fallbackLanguage" && value.is_string()) {
      table.fallbackLanguage = value.get<std::string>();
    } else if (key == "languages" && value.is_object()) {
      for (const auto& [language, entry] : value.items()) {
        try {
          // The right side of an assignment is evaluated first (since C++17), so when
          // ParseLanguage throws, the language is not indexed and no empty entry is left behind.
          table.languages[language] = ParseLanguage(entry);
        } catch (const std::exception& e) {
          Log::Error(std::string(source) + ": language '" + language + "': " + e.what() + "; entry skipped");
        }
      }
    } else {
      Log::Error(std::string(source) + ": unknown or malformed field '" + key + "'");
    }
  }
  return table;
}

FontTable BuiltinFontTable() { return ParseFontTable(kBuiltinTable, "built-in font table"); }

FontTable LoadFontTable(const std::filesystem::path& file) {
  FontTable table = BuiltinFontTable();
  std::error_code error;
  // No path, no file, or a failed check (the error_code form returns false instead of throwing)
  // all give the built-in table without a log line.
  if (file.empty() || !std::filesystem::exists(file, error)) return table;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error(file.string() + ": cannot be read; using the built-in font table");
    return table;
  }
  std::ostringstream text;
  text << in.rdbuf();
  FontTable loaded = ParseFontTable(text.str(), file.string());
  if (!loaded.fallbackLanguage.empty()) table.fallbackLanguage = loaded.fallbackLanguage;
  // A language is replaced whole, not merged list by list: a file with just a sound "Korean" entry
  // drops both built-in Korean fonts from it and leaves the other five languages alone. One whose
  // entry was skipped as faulty keeps its built-in fonts.
  for (auto& [language, fonts] : loaded.languages) table.languages[language] = std::move(fonts);
  return table;
}

}  // namespace ink
