/*
 * Feeds small CSV sheets to the reader and checks the table it returns, which leads from a
 * language to its keys and from a key to its text. Sound sheets go through one parameterised test
 * that looks at a single cell and allows no logged error. Damaged sheets go through a second one
 * that wants an error naming file and line and the readable rows kept. Both clear the log before
 * reading, because entries from earlier cases would otherwise count. Two plain tests cover empty
 * lines and reading from the assets folder.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/log.h"
#include "engine/object/assets.h"
#include "localization/sheet_adapter.h"
#include "support/temp_dir.h"

namespace inkfront {
namespace {

// One cell of one sheet: the text expected under the language's column in the key's row. The name
// also becomes the test's name, so names must still differ after their spaces and signs have
// turned into underscores.
struct CellCase {
  const char* name;
  std::string sheet;
  const char* key;
  const char* language;
  std::string expected;
};

class SheetCells : public ::testing::TestWithParam<CellCase> {};

TEST_P(SheetCells, ReadsTheText) {
  const CellCase& c = GetParam();
  ink::Log::Clear();
  const LanguageTable table = SheetAdapter::ReadFrom(c.sheet, "cells.csv");
  // Both lookups are asserted first, since at() throws on a missing key and the case's name would
  // then be missing from the failure.
  ASSERT_TRUE(table.contains(c.language));
  const auto& texts = table.at(c.language);
  ASSERT_TRUE(texts.contains(c.key)) << c.name;
  EXPECT_EQ(texts.at(c.key), c.expected) << c.name;
  EXPECT_EQ(ink::Log::Count(ink::LogLevel::Error), 0) << c.name;
}

// Some cells traced: "a, ""b""" in quotes reads as a, "b", because a doubled quote stands for one.
// Two quotes alone read as a single quote mark, not as an empty cell. Spaces at the ends go even
// inside quotes, but a line break there stays. An empty cell is kept as an empty text, so its key
// is present, and a cell beyond the header's columns is dropped without an error.
INSTANTIATE_TEST_SUITE_P(
    Sheets, SheetCells,
    ::testing::Values(
        CellCase{"comma and doubled quote", "key,English\nk,\"a, \"\"b\"\"\"\n", "k", "English", "a, \"b\""},
        CellCase{"quoted line break", "key,English\nk,\"one\ntwo\"\nz,after\n", "k", "English", "one\ntwo"},
        CellCase{"the line after a quoted break", "key,English\nk,\"one\ntwo\"\nz,after\n", "z", "English", "after"},
        CellCase{"two quotes alone", "key,English\nk,\"\"\n", "k", "English", "\""},
        CellCase{"written tokens", "key,English\nk,a[_comma_]b[_quote_][_newline_]c\n", "k", "English", "a,b\"\nc"},
        CellCase{"trimmed", "key , English \n k ,  v  \n", "k", "English", "v"},
        CellCase{"quoted ends: spaces go, breaks stay", "key,English\nk,\" a\n\"\n", "k", "English", "a\n"},
        CellCase{"CRLF and byte order mark", "\xEF\xBB\xBFkey,English\r\nk,v\r\nz,w\r\n", "k", "English", "v"},
        CellCase{"empty cell", "key,English,Russian\nk,,x\n", "k", "English", ""},
        CellCase{"cell after an empty one", "key,English,Russian\nk,,x\n", "k", "Russian", "x"},
        CellCase{"fullwidth mark before a letter", "key,Chinese\nk,好！a\n", "k", "Chinese", "好！ a"},
        CellCase{"fullwidth parenthesis", "key,Chinese\nk,a（b）c\n", "k", "Chinese", "a （b） c"},
        CellCase{"cells past the header", "key,English\nk,v,extra\n", "k", "English", "v"}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores here, so "two quotes alone"
      // becomes two_quotes_alone. The cast in the loop is needed because isalnum is undefined for
      // negative char values.
      std::string name = info.param.name;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST(SheetStructure, SkipsEmptyLinesAndEmptyKeys) {
  ink::Log::Clear();
  // The header is the first line with content, here the third. The key of " , skipped,x" is empty
  // once trimmed, so that row is left out and "a" is the only key.
  const LanguageTable table = SheetAdapter::ReadFrom("\n\nkey,English,Russian\n\n , skipped,x\n   \na,1,2\n\n", "s.csv");
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table.at("English").size(), 1u);
  EXPECT_EQ(table.at("Russian").at("a"), "2");
  EXPECT_EQ(ink::Log::Count(ink::LogLevel::Error), 0);
}

TEST(SheetStructure, ReadsTheSheetFromTheAssets) {
  ink::test::TempDir dir;
  dir.Write("Sheets/words.csv", "key,English\nhello,Hello\n");
  const auto root = ink::Assets::Root();
  ink::Assets::SetRoot(dir.Path());
  ink::Log::Clear();
  const auto found = SheetAdapter::Read("words", "Sheets");
  const auto missing = SheetAdapter::Read("nothing", "Sheets");
  // The root is put back before the first ASSERT, which could leave the test early with the root
  // still on a folder about to be deleted.
  ink::Assets::SetRoot(root);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->at("English").at("hello"), "Hello");
  // A missing file gives no table at all, which a caller can tell from a sheet without rows.
  EXPECT_FALSE(missing);
  EXPECT_TRUE(ink::Log::Contains("Sheets/nothing.csv", ink::LogLevel::Error));
}

// Damaged sheets: an error naming the file and line, and every readable row kept.
struct BadCase {
  const char* name;
  std::string sheet;
  const char* error;  // a fragment of the logged error
  std::vector<std::tuple<const char*, const char*, const char*>> kept;  // language, key, text
  std::vector<std::pair<const char*, const char*>> absent;              // language, key
};

class BadSheets : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadSheets, ReportTheLineAndKeepTheGoodRows) {
  const BadCase& c = GetParam();
  ink::Log::Clear();
  ink::Log::MuteEcho();
  const LanguageTable table = SheetAdapter::ReadFrom(c.sheet, "Sheets/bad.csv");
  ink::Log::SetEcho(ink::LogLevel::Warning);
  EXPECT_TRUE(ink::Log::Contains(c.error, ink::LogLevel::Error)) << c.name;
  for (const auto& [language, key, text] : c.kept) {
    ASSERT_TRUE(table.contains(language) && table.at(language).contains(key)) << c.name << ": " << key;
    EXPECT_EQ(table.at(language).at(key), text) << c.name;
  }
  // Counts as absent when the language has no column or when its column lacks the key.
  for (const auto& [language, key] : c.absent)
    EXPECT_FALSE(table.contains(language) && table.at(language).contains(key)) << c.name << ": " << key;
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, BadSheets,
    ::testing::Values(
        BadCase{"short line",
                "key,English,Russian\na,A,А\nb,B\nc,C,Ц\n",
                "Sheets/bad.csv:3: key 'b' has only 2 of the header's 3 cells; no text in Russian",
                {{"English", "b", "B"}, {"English", "c", "C"}, {"Russian", "c", "Ц"}, {"Russian", "a", "А"}},
                {{"Russian", "b"}}},
        BadCase{"repeated key",
                "key,English\na,first\nb,B\na,second\n",
                "Sheets/bad.csv:4: key 'a' repeats the key of line 2",
                {{"English", "a", "first"}, {"English", "b", "B"}},
                {}},
        BadCase{"language named twice",
                "key,English,Russian,English\na,A,А,X\n",
                "Sheets/bad.csv:1: language 'English' is named again in column 4",
                {{"English", "a", "A"}, {"Russian", "a", "А"}},
                {}},
        BadCase{"quote never closed",
                "key,English\na,A\nb,\"B\nc,C\n",
                "Sheets/bad.csv:3: a quote opened here is never closed",
                {{"English", "a", "A"}, {"English", "b", "\"B"}, {"English", "c", "C"}},
                {}},
        BadCase{"short line after a quoted break keeps its own line number",
                "key,English,Russian\na,\"A\nA\",Б\nb\n",
                "Sheets/bad.csv:4: key 'b' has only 1 of the header's 3 cells",
                {{"English", "a", "A\nA"}, {"Russian", "a", "Б"}},
                {{"English", "b"}}}),
    [](const auto& info) {
      // The same renaming as for the cells above: the case's name with each character GoogleTest
      // would refuse replaced by an underscore.
      std::string name = info.param.name;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

}  // namespace
}  // namespace inkfront
