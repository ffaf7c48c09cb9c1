#include "engine/text/shaping.h"

#include <gtest/gtest.h>

#include "engine/text/utf8.h"

namespace ink {
namespace {

std::u32string Visual(std::string_view utf8) { return utf8::Decode(ShapeRightToLeft(utf8)); }

// Width of shaped text counted in characters, so line widths are easy to reason about.
float CharacterWidth(std::string_view utf8) { return static_cast<float>(utf8::Decode(utf8).size()); }

TEST(Shaping, JoinsAndReordersArabicGreeting) {
  const std::u32string expected = {0xFEE2, 0xFEDF, 0xFE8E, 0xFECC, 0xFEDF, 0xFE8E, 0xFE91,
                                   0x0020, 0xFE8E, 0xFE92, 0xFEA3, 0xFEAE, 0xFEE3};
  EXPECT_EQ(Visual("مرحبا بالعالم"), expected);
}

TEST(Shaping, NumbersKeepTheirReadingOrder) {
  struct Case { const char* logical; std::u32string digits; };
  const Case cases[] = {
      {"لديك 120 نقطة", U"120"},
      {"المستوى 2048", U"2048"},
      {"٣٤٥ نقطة", U"٣٤٥"},  // Arabic-Indic digits read left to right as well
  };
  for (const Case& c : cases) {
    const std::u32string visual = Visual(c.logical);
    EXPECT_NE(visual.find(c.digits), std::u32string::npos) << c.logical;
  }
  // The sentence itself is reversed around the number: "نقطة" (last word) is leftmost.
  const std::u32string points = Visual("لديك 120 نقطة");
  EXPECT_EQ(points.substr(0, 4), Visual("نقطة"));
  EXPECT_EQ(points.substr(4, 5), U" 120 ");
}

TEST(Shaping, LamAlefLigatureLeavesNoPlaceholder) {
  const std::u32string visual = Visual("لا");
  EXPECT_EQ(visual, std::u32string{0xFEFB});
}

TEST(Shaping, LatinAndEmptyTextPassThrough) {
  EXPECT_EQ(ShapeRightToLeft("Score 100"), "Score 100");
  EXPECT_EQ(ShapeRightToLeft(""), "");
  EXPECT_EQ(ShapeRightToLeft("a\nb"), "a\nb");
}

TEST(Shaping, DetectsRightToLeftText) {
  EXPECT_TRUE(ContainsRightToLeft("Level مرحبا"));
  EXPECT_TRUE(ContainsRightToLeft(ShapeRightToLeft("مرحبا")));
  EXPECT_FALSE(ContainsRightToLeft("Привет, 世界 123"));
  EXPECT_TRUE(NeedsRightToLeftShaping(utf8::Decode("مرحبا")));
  EXPECT_FALSE(NeedsRightToLeftShaping(utf8::Decode(ShapeRightToLeft("مرحبا"))));
  // A lone hamza never joins: shaped, it still reads as shaped, so no one reorders it twice.
  EXPECT_FALSE(NeedsRightToLeftShaping(utf8::Decode(ShapeRightToLeft("جاء المساء"))));
}

TEST(Shaping, WrapsBeforeReordering) {
  // Four words of 4, 5, 5 and 5 letters; 11 characters fit "واحد اثنان" but not a third word.
  const auto lines = ShapeRightToLeftLines("واحد اثنان ثلاثة أربعة", 11, CharacterWidth);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], ShapeRightToLeft("واحد اثنان"));
  EXPECT_EQ(lines[1], ShapeRightToLeft("ثلاثة أربعة"));
}

TEST(Shaping, WrapsEveryParagraphAndSplitsOverlongWords) {
  const auto lines = ShapeRightToLeftLines("مرحبا\nبالعالم", 4, CharacterWidth);
  // "مرحبا" (5) and "بالعالم" (7) are each wider than 4: cut between letters, first part first.
  ASSERT_EQ(lines.size(), 4u);
  for (const auto& line : lines) EXPECT_LE(CharacterWidth(line), 4.0f) << line;
  // Letters cut from the start of a word keep the forms they have inside the whole word.
  const std::u32string whole = Visual("مرحبا");
  EXPECT_EQ(utf8::Decode(lines[1]) + utf8::Decode(lines[0]), whole);
}

}  // namespace
}  // namespace ink
