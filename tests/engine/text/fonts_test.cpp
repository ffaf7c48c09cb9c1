/*
 * These tests load real fonts through FontRegistry and check the table that tells it which files
 * serve each language. A request goes from language, kind and weight to a list of file names, then
 * to the first usable file in the font folders, and ends in a cached TTF_Font. When a step finds
 * nothing, the registry falls back and logs, so the tests check the font returned as well as the
 * message. Table parsing is also tested alone, on JSON with faults placed in single entries.
 */
#include "engine/object/assets.h"
#include "engine/text/fonts.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/text/font_table.h"
#include "support/temp_dir.h"

namespace ink {
namespace {

const std::filesystem::path kFontsDir = ink::Assets::SourceTree() / "Fonts";

class FontsTest : public ::testing::Test {
 protected:
  // The log is shared by all tests, so messages left by an earlier one would upset the counts and
  // searches below.
  void SetUp() override {
    Log::MuteEcho();
    Log::Clear();
  }
};

TEST_F(FontsTest, EveryScriptGetsAFontWithItsGlyphs) {
  struct Case { const char* language; std::u32string samples; };
  const Case cases[] = {
      {"English", U"Aé"},
      {"Russian", U"Жё"},
      {"Arabic", U"\u0645\uFEE2\uFEDF\uFE91"},  // a letter and presentation forms from shaping
      {"Chinese", U"中国"},
      {"Japanese", U"あカ漢"},
  };
  FontRegistry fonts(kFontsDir);
  for (const Case& c : cases) {
    // Each language is checked in all four combinations of kind and weight, since each may resolve
    // to a different file with different glyphs.
    for (FontKind kind : {FontKind::Plain, FontKind::Rich}) {
      for (bool bold : {false, true}) {
        TTF_Font* font = fonts.Get(c.language, kind, 24, bold);
        ASSERT_NE(font, nullptr) << c.language;
        for (char32_t ch : c.samples)
          EXPECT_TRUE(TTF_GlyphIsProvided32(font, static_cast<Uint32>(ch))) << c.language << " U+" << std::hex << +ch;
      }
    }
  }
  EXPECT_EQ(Log::Count(LogLevel::Error), 0) << "the shipped font table and fonts load cleanly";
  EXPECT_EQ(fonts.Resolve("Chinese", FontKind::Plain).filename(), "wqy-microhei.ttc");
  EXPECT_EQ(fonts.Resolve("English", FontKind::Rich, true).filename(), "DejaVuSans-Bold.ttf");
}

TEST_F(FontsTest, FontsAreCachedPerSizeAndBoldIsSynthesisedWithoutABoldFile) {
  FontRegistry fonts(kFontsDir);
  TTF_Font* small = fonts.Get("English", FontKind::Plain, 20);
  EXPECT_EQ(fonts.Get("English", FontKind::Plain, 20), small);
  // The size is part of what identifies a cached font, so another size must give another object.
  EXPECT_NE(fonts.Get("English", FontKind::Plain, 40), small);
  // Chinese has no bold file, so SDL_ttf's bold style is set on the font. That style belongs to
  // the TTF_Font object: if both weights shared one, plain text would turn bold too.
  TTF_Font* chineseBold = fonts.Get("Chinese", FontKind::Plain, 20, true);
  EXPECT_NE(chineseBold, fonts.Get("Chinese", FontKind::Plain, 20));
  EXPECT_EQ(TTF_GetFontStyle(chineseBold) & TTF_STYLE_BOLD, TTF_STYLE_BOLD);
  // The style name comes from the font file itself, so it tells a real bold face from a
  // synthesised one.
  EXPECT_STREQ(TTF_FontFaceStyleName(fonts.Get("English", FontKind::Plain, 20, true)), "Bold")
      << "DejaVu has a real bold face";
}

TEST_F(FontsTest, MissingFontLogsTheFilesSearchedAndFallsBack) {
  FontTable table = BuiltinFontTable();
  // Both kinds list only a file that does not exist and no bold file, so each request for this
  // language has to fall back.
  table.languages["Klingon"] = {{{"no-such-font.ttf"}, {}}, {{"no-such-font.ttf"}, {}}};
  FontRegistry fonts(kFontsDir, table);

  TTF_Font* font = fonts.Get("Klingon", FontKind::Plain, 24);
  ASSERT_NE(font, nullptr);
  EXPECT_TRUE(TTF_GlyphIsProvided32(font, 'A'));
  EXPECT_TRUE(Log::Contains("Klingon", LogLevel::Error));
  EXPECT_TRUE(Log::Contains((kFontsDir / "no-such-font.ttf").string(), LogLevel::Error));
  // The error names each place that was tried, the game's own folder as well as the system's, so
  // that a missing font can be traced from the log alone.
  EXPECT_TRUE(Log::Contains("/usr/share/fonts/truetype/dejavu/no-such-font.ttf", LogLevel::Error));
  EXPECT_EQ(fonts.Resolve("Klingon", FontKind::Plain), fonts.Resolve("English", FontKind::Plain));

  // A language the table does not know uses the fallback language, with a warning.
  EXPECT_EQ(fonts.Get("Elvish", FontKind::Plain, 24), fonts.Get("English", FontKind::Plain, 24));
  // The equal pointers above show that an unknown language shares the cached font of the fallback
  // language and does not open a copy.
  EXPECT_TRUE(Log::Contains("Elvish", LogLevel::Warning));
}

TEST_F(FontsTest, NoListedFontAnywhereStillFindsSomeFontFile) {
  FontTable table;
  table.languages["English"] = {{{"no-such-font.ttf"}, {}}, {{"no-such-font.ttf"}, {}}};
  // The game's folder does not exist either, so the font can only come from the system. The test
  // needs at least one font installed there.
  FontRegistry fonts("/nonexistent-fonts-dir", table);
  // Nothing in the table exists: the registry scans the font folders for any font at all.
  EXPECT_NE(fonts.Get("English", FontKind::Plain, 24), nullptr);
  EXPECT_TRUE(Log::Contains("no-such-font.ttf", LogLevel::Error));
}

TEST_F(FontsTest, TableErrorsNameTheFileAndLanguageAndSkipOnlyThatEntry) {
  // English is sound. Russian misspells "rich", Arabic has an empty list, and Chinese gives a
  // string where a list is needed. Three of the four entries are dropped, which leaves 1. The
  // unknown "fallback" member is reported without costing any language.
  const char* json = R"({
    "languages": {
      "English": {"plain": {"regular": ["A.ttf"]}, "rich": {"regular": ["B.ttf"], "bold": ["C.ttf"]}},
      "Russian": {"plain": {"regular": ["A.ttf"]}, "rihc": {"regular": ["B.ttf"]}},
      "Arabic":  {"plain": {"regular": []}, "rich": {"regular": ["B.ttf"]}},
      "Chinese": {"plain": {"regular": "A.ttf"}, "rich": {"regular": ["B.ttf"]}}
    },
    "fallback": "English"
  })";
  const FontTable table = ParseFontTable(json, "test/fonts.json");
  ASSERT_EQ(table.languages.size(), 1u);
  EXPECT_EQ(table.languages.at("English").rich.bold, std::vector<std::string>{"C.ttf"});
  EXPECT_TRUE(Log::Contains("test/fonts.json: language 'Russian': unknown field 'rihc'", LogLevel::Error));
  EXPECT_TRUE(Log::Contains("test/fonts.json: language 'Arabic'", LogLevel::Error));
  EXPECT_TRUE(Log::Contains("test/fonts.json: language 'Chinese'", LogLevel::Error));
  EXPECT_TRUE(Log::Contains("test/fonts.json: unknown or malformed field 'fallback'", LogLevel::Error));

  EXPECT_TRUE(ParseFontTable("{ not json", "broken.json").languages.empty());
  EXPECT_TRUE(Log::Contains("broken.json", LogLevel::Error));
}

TEST_F(FontsTest, FontNamesStayInTheFontFolders) {
  // An absolute path, a climb out of the folder and a subfolder are all refused: a table may hold
  // bare file names only. The sound "rich" list does not save the entry, because one bad name
  // drops the whole language.
  for (const char* name : {"/etc/passwd", "../../secret.ttf", "sub/DejaVuSans.ttf"}) {
    Log::Clear();
    const std::string json = std::string(R"({"languages": {"English": {"plain": {"regular": [")") + name +
                             R"("]}, "rich": {"regular": ["DejaVuSans.ttf"]}}}})";
    EXPECT_TRUE(ParseFontTable(json, "fonts.json").languages.empty()) << name;
    EXPECT_TRUE(Log::Contains(std::string("fonts.json: language 'English': plain.regular: font '\"") + name, LogLevel::Error)) << name;
  }
  // A symlink in the game's own font folder that leads out of it is not followed.
  test::TempDir dir;
  dir.Write("outside/evil.ttf", "not a font");
  std::filesystem::create_directories(dir.Path() / "Fonts");
  // The name "evil.ttf" passes the check on names, so only looking at where the link leads can
  // catch this one.
  std::filesystem::create_symlink(dir.Path() / "outside/evil.ttf", dir.Path() / "Fonts/evil.ttf");
  FontTable table = BuiltinFontTable();
  table.languages["Klingon"] = {{{"evil.ttf"}, {}}, {{"evil.ttf"}, {}}};
  FontRegistry fonts(dir.Path() / "Fonts", table);
  EXPECT_EQ(fonts.Resolve("Klingon", FontKind::Plain), fonts.Resolve("English", FontKind::Plain));
  EXPECT_TRUE(Log::Contains("fonts: asset 'evil.ttf': leads outside the asset folder", LogLevel::Error));
}

}  // namespace
}  // namespace ink
