/*
 * Checks how numbers, enums and strings become text, from the shortest form of a float up to whole
 * messages with numbered items. Most tests are tables of input and expected text run through one
 * loop. A pattern that can't be used never fails the call: a number falls back to its plain text,
 * a message stays as written, and a warning goes to the log. That log is shared by the whole
 * process, so the tests that count warnings clear it first.
 */
#include "engine/base/format.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/base/log.h"

namespace ink {
namespace {

enum class Rank { Private, Sergeant };

}  // namespace

// A specialization has to stand in a namespace that encloses the primary template, so the unnamed
// namespace is closed before it and opened again after. It must also come before the first Format
// call that takes a Rank.
template <>
struct EnumTraits<Rank> {
  // Pairs each value with its name; Format looks up the text here, so Rank::Sergeant prints as
  // "Sergeant".
  static constexpr std::array<std::pair<Rank, std::string_view>, 2> values{{
      {Rank::Private, "Private"}, {Rank::Sergeant, "Sergeant"}}};
};

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// Warnings come once per pattern for the life of the process: a fresh pattern text for every
// run keeps these tests valid under --gtest_repeat.
std::string Fresh(const char* pattern) {
  // Counts across all tests in the process, so no two calls return the same text even for the same
  // pattern. The suffix goes at the end to leave the positions named in warnings unchanged.
  static int run = 0;
  return std::string(pattern) + " (run " + std::to_string(++run) + ")";
}

TEST(FormatFloat, ShortestTextInTheGamesForm) {
  struct Case { float value; const char* text; };
  // The text has the fewest digits that still identify the float. 123456789.0f is really
  // 123456792; the digits 1.2345679 are enough to find it again, and the ninth place is filled
  // with a zero: 123456790.
  const Case cases[] = {
      {12.5f, "12.5"}, {10.0f, "10"}, {0.1f, "0.1"}, {-1.5f, "-1.5"}, {100.0f, "100"},
      {0.0f, "0"}, {-0.0f, "0"},
      {1.0f / 3.0f, "0.33333334"}, {3.14159265f, "3.1415927"},
      // Plain up to 9 integer digits; beyond the float's digits the text pads with zeros.
      {1e8f, "100000000"}, {16777216.0f, "16777216"}, {123456789.0f, "123456790"},
      {1e9f, "1E+09"}, {1e20f, "1E+20"}, {12345678901.0f, "1.2345679E+10"}, {FLT_MAX, "3.4028235E+38"},
      // Plain down to a decimal exponent of -4.
      {0.0001f, "0.0001"}, {0.00012345f, "0.00012345"}, {1e-5f, "1E-05"}, {1.5e-5f, "1.5E-05"},
      {-1e-10f, "-1E-10"}, {FLT_TRUE_MIN, "1E-45"},
      {std::nanf(""), "NaN"}, {kInf, "Infinity"}, {-kInf, "-Infinity"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatFloat(c.value), c.text) << c.text;
}

TEST(FormatDouble, ShortestTextWithDoubleLimits) {
  struct Case { double value; const char* text; };
  // A double stays plain for longer than a float: 1e16 has 17 integer digits and is written out,
  // 1e17 has 18 and turns to the exponent form. The lower limit is the same, with 1e-4 plain and
  // 1e-5 not.
  const Case cases[] = {
      {0.1, "0.1"}, {0.1 + 0.2, "0.30000000000000004"}, {-0.0, "0"}, {2.5, "2.5"},
      {1e16, "10000000000000000"}, {1e17, "1E+17"}, {123456789012345678.0, "1.2345678901234568E+17"},
      {1e-4, "0.0001"}, {1e-5, "1E-05"}, {-std::numeric_limits<double>::infinity(), "-Infinity"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatDouble(c.value), c.text) << c.text;
}

// Rounding takes two steps, first to 15 significant digits and then to the pattern's decimals.
// 2.675 is stored as 2.67499999999999982; the first step makes it 2.67500000000000, and the second
// rounds that half away from zero to 2.68. A carry may add an integer digit, as 9.995 becomes
// 10.00.
TEST(FormatNumber, DoublesRoundHalfAwayFromZeroOnFifteenDigits) {
  struct Case { double value; const char* pattern; const char* text; };
  const Case cases[] = {
      {2.5, "0", "3"}, {-2.5, "0", "-3"}, {1.5, "0", "2"}, {0.5, "0", "1"}, {-0.5, "0", "-1"},
      {1234.5, "0", "1235"}, {0.125, "0.00", "0.13"},
      // Binary values just below the half: the 15-digit decimal value decides, as in .NET.
      {2.675, "0.00", "2.68"}, {1.005, "0.00", "1.01"}, {0.95, "0.0", "1.0"}, {9.995, "0.00", "10.00"},
      {0.005, "0.00", "0.01"}, {0.004999, "0.00", "0.00"}, {99.96, "0.0", "100.0"},
      {3.14159, "0.0", "3.1"}, {123456789.987, "0.00", "123456789.99"},
      // Rounding to zero drops the sign.
      {-0.001, "0.00", "0.00"}, {-0.4, "0", "0"}, {-0.0, "0.0", "0.0"},
      // Minimum integer digits; none with a leading '.'.
      {5, "00", "05"}, {123, "00", "123"}, {-5, "00", "-05"}, {12.3456, "000.0", "012.3"},
      {0.5, ".00", ".50"}, {0, ".0", ".0"}, {0.04, "0.0", "0.0"},
      // Digits beyond the fifteenth are zeros, not the binary expansion.
      {0.1, "0.00000000000000000000", "0.10000000000000000000"},
      {1e20, "0", "100000000000000000000"}, {1e-20, "0.00", "0.00"},
      {std::nan(""), "0.00", "NaN"}, {std::numeric_limits<double>::infinity(), "0", "Infinity"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text) << c.value << " with \"" << c.pattern << '"';
}

// The same two steps with seven digits. 2.675f is stored as about 2.67499995, becomes 2.675000 and
// then 2.68. The cut also shows in whole numbers: 16777216 has eight digits, so the last is
// rounded away and filled with a zero, 16777220.
TEST(FormatNumber, FloatsRoundOnSevenDigits) {
  struct Case { float value; const char* pattern; const char* text; };
  const Case cases[] = {
      {2.675f, "0.00", "2.68"}, {1.5f, "0", "2"}, {0.1f, "0.00000000", "0.10000000"},
      {16777216.0f, "0", "16777220"}, {-0.0f, "0.0", "0.0"}, {-kInf, "0.0", "-Infinity"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text) << c.value << " with \"" << c.pattern << '"';
}

// Integers must not pass through a double, whose 15 digits would spoil the 19 and 20 digits of the
// 64-bit limits.
TEST(FormatNumber, IntegersAreExact) {
  EXPECT_EQ(FormatNumber(7, "0.00"), "7.00");
  EXPECT_EQ(FormatNumber(1000, "0.0"), "1000.0");
  // The sign is not counted among the pattern's digits: four digits and a minus.
  EXPECT_EQ(FormatNumber(-42, "0000"), "-0042");
  EXPECT_EQ(FormatNumber(0, "0"), "0");
  EXPECT_EQ(FormatNumber(0, ""), "0");
  // The smallest int64 has no positive counterpart in its own type, so its digits can't be had by
  // simply negating it.
  EXPECT_EQ(FormatNumber(std::numeric_limits<std::int64_t>::min(), "0"), "-9223372036854775808");
  EXPECT_EQ(FormatNumber(std::numeric_limits<std::uint64_t>::max(), "0"), "18446744073709551615");
}

TEST(FormatNumber, UnsupportedPatternGivesPlainTextAndWarnsOnce) {
  Log::Clear();
  const std::string grouped = Fresh("#,##0");
  EXPECT_EQ(FormatNumber(1.5, grouped), "1.5");
  // The second use of the same pattern falls back in the same way but adds no warning, which the
  // count below relies on.
  EXPECT_EQ(FormatNumber(2.5, grouped), "2.5");
  EXPECT_EQ(Log::Count(LogLevel::Warning), 1);
  EXPECT_TRUE(Log::Contains("\"" + grouped + "\"", LogLevel::Warning));
  // Four new patterns add one warning each, which with the first makes the five counted at the
  // end.
  for (const char* pattern : {"0.", "N2", "0.0#", "0,0"}) EXPECT_EQ(FormatNumber(12, Fresh(pattern)), "12") << pattern;
  EXPECT_EQ(FormatNumber(1.5, ""), "1.5");
  EXPECT_EQ(Log::Count(LogLevel::Warning), 5);  // the empty pattern is no mistake
}

TEST(Format, ReplacesItemsWithTheArgumentsText) {
  const std::string name = "héllo";
  // The type of the argument picks the text: uint8_t prints as a number, char as a character, and
  // a null C string as nothing. A positive width pads on the left and a negative one on the right,
  // so 7 in width 4 gets three spaces in front. Text already at the width is left alone. Doubled
  // braces stand for one: "{{{0}}}" is a brace, the item and a brace.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {Format("{0} kills", 5), "5 kills"},
      {Format("{1} of {0}", 10, 3), "3 of 10"},
      {Format("{0}{0}", "ab"), "abab"},
      {Format("no items"), "no items"},
      {Format("{0}", -3), "-3"},
      {Format("{0}", std::uint8_t{200}), "200"},
      {Format("{0}", std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
      {Format("{0}", 0.1f), "0.1"},
      {Format("{0}", 0.1 + 0.2), "0.30000000000000004"},
      {Format("{0}", true), "True"},
      {Format("{0}", 'x'), "x"},
      {Format("{0}", name), "héllo"},
      {Format("{0}", std::string_view("view")), "view"},
      {Format("[{0}]", static_cast<const char*>(nullptr)), "[]"},
      {Format("{0}", Rank::Sergeant), "Sergeant"},
      {Format("{0:0.00}", 1.5f), "1.50"},
      {Format("{0:0.00}", 2.675f), "2.68"},
      {Format("{0:0.00}", 2.675), "2.68"},
      {Format("{0:00}", 7), "07"},
      {Format("{0:0.0}", 3), "3.0"},
      {Format("{0:0.00}", "text"), "text"},  // text ignores number patterns
      {Format("{{{0}}}", 3), "{3}"},
      {Format("{{0}}", 3), "{0}"},
      {Format("{0,4}|{1,-4}|", 7, "ab"), "   7|ab  |"},
      {Format("{0, 3:0.0}", 1), "1.0"},
      {Format("{0,6}", name), " héllo"},  // pads by characters, not bytes
  };
  for (const auto& [got, want] : cases) EXPECT_EQ(got, want);
}

TEST(Format, BadItemsStayAsWrittenAndWarnOncePerPattern) {
  struct Case { const char* pattern; const char* warning; };
  // Each pattern is given the single argument 5, so only item 0 exists. Positions count from zero:
  // the brace in "x{" is at 1, the one in "50% } off" at 4.
  const Case cases[] = {
      {"{2} left", "item {2} has no argument (1 given)"},
      {"{0", "malformed item at position 0"},
      {"{a}", "malformed"},
      {"{}", "malformed"},
      {"{ 0}", "malformed"},
      {"{-1}", "malformed"},
      {"{999999999999}", "malformed"},
      {"{0,x}", "malformed"},
      {"x{", "malformed item at position 1"},
      {"50% } off", "lone '}' at position 4"},
      {"{0:#,##0}", "unsupported number pattern"},
      {"{0:N2}", "unsupported number pattern"},
      {"{0:{1}}", "malformed"},
  };
  for (const Case& c : cases) {
    // The expected result has to be this very string, suffix included, because a pattern with a
    // bad item comes back whole.
    const std::string pattern = Fresh(c.pattern);
    // Cleared for each case, so that the count of one below covers just this pattern.
    Log::Clear();
    EXPECT_EQ(Format(pattern, 5), pattern);
    // Formatted a second time to show that the result stays the same and no second warning comes.
    EXPECT_EQ(Format(pattern, 5), pattern);
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1) << pattern;
    EXPECT_TRUE(Log::Contains(c.warning, LogLevel::Warning)) << pattern;
    EXPECT_TRUE(Log::Contains("\"" + pattern + "\"", LogLevel::Warning)) << pattern;
  }
}

}  // namespace
}  // namespace ink
