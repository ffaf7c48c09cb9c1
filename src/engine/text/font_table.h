#pragma once
// Which font file each language uses, per kind of text field. The table is data
// (assets/Fonts/fonts.json); a built-in copy covers builds that ship without it.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ink {

// Candidate file names, first one found wins. An empty bold list means "embolden the regular".
struct FontFiles {
  std::vector<std::string> regular;
  std::vector<std::string> bold;
};

struct LanguageFonts {
  FontFiles plain;  // plain text fields
  FontFiles rich;   // rich text fields (tags for colour, bold, size)
};

struct FontTable {
  std::string fallbackLanguage = "English";  // used for languages the table does not list
  std::map<std::string, LanguageFonts, std::less<>> languages;
};

// English, Russian and Arabic in DejaVu Sans; Chinese, Japanese and Korean in WenQuanYi Micro Hei.
FontTable BuiltinFontTable();

// Parses a table. `source` names the text in messages. A language entry with an error is logged
// (naming the source and the language) and left out; the rest is kept.
FontTable ParseFontTable(std::string_view json, std::string_view source);

// The built-in table with the entries of `file` laid over it. A missing file is not an error
// (the built-in table is complete); an unreadable or malformed one is logged.
FontTable LoadFontTable(const std::filesystem::path& file);

}  // namespace ink
