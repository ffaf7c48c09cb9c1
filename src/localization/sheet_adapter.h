#pragma once
// SheetAdapter: reads the comma-separated translation sheet into a table of languages, each a table
// from key to text.
//
// Format: the first line is the header (cell 0 ignored, then one language id per column); every
// further line is a key and its text in each header language. Cells are trimmed of surrounding
// white space. A cell may be quoted to hold commas and line breaks; two double quotes stand for one
// double quote, quoted or not. The tokens "[_quote_]", "[_comma_]" and "[_newline_]" may also be
// written and read as that character. CRLF counts as LF, a UTF-8 byte order mark is ignored, empty
// lines and lines with an empty key are skipped. East Asian punctuation (。、：！）) gets a space
// after it and （ a space before it, so that lines can break there.
//
// Damaged sheets never stop the game and lose nothing that can be read; each problem is logged as
// an error naming the file and the line:
//   - a line with fewer cells than the header keeps the texts it has (the other languages fall back
//     at lookup);
//   - a repeated key keeps its first line;
//   - a language named twice in the header keeps its first column;
//   - a quote left open to the end of the file is read as a plain character.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace inkfront {

// Language id → key → text.
using LanguageTable = std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>>;

class SheetAdapter {
 public:
  // The sheet `sheetName` in the asset folder `path` ("Sheets/localization.csv"); none when there is
  // no such sheet (logged as an error).
  static std::optional<LanguageTable> Read(std::string_view sheetName, std::string_view path);
  // `fileName` only names the sheet in error messages.
  static LanguageTable ReadFrom(std::string_view localizationString, std::string_view fileName = "sheet");
};

}  // namespace inkfront
