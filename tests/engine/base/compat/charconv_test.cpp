// The float conversions give the standard's results on every library: the web build's own
// implementation is checked against texts the standard functions produce.
#include "engine/base/compat/charconv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

namespace ink {
namespace {

// Formats with the overload that takes no precision. The characters written end at r.ptr, so the
// string is built from that range and does not rely on a terminating zero.
template <class T>
std::string Scientific(T value) {
  char buffer[64];
  auto r = ToCharsScientific(buffer, buffer + sizeof buffer, value);
  EXPECT_EQ(r.ec, std::errc());
  return std::string(buffer, r.ptr);
}

// Fixed-precision form, where the precision counts the digits after the point. A float passed here
// is widened first, so its binary value shows: 0.1f with 14 digits gives 1.00000001490116e-01, not
// 1e-01.
std::string Scientific(double value, int precision) {
  char buffer[64];
  auto r = ToCharsScientific(buffer, buffer + sizeof buffer, value, precision);
  EXPECT_EQ(r.ec, std::errc());
  return std::string(buffer, r.ptr);
}

// The comparison is on text, so the sign of -0.0f and the two-digit minimum of the exponent are
// checked too.
TEST(FloatCharconv, ShortestScientificMatchesTheStandardTexts) {
  struct FloatCase { float value; const char* text; };
  for (const FloatCase& c : std::initializer_list<FloatCase>{
           {0.0f, "0e+00"}, {-0.0f, "-0e+00"}, {1.5f, "1.5e+00"}, {0.1f, "1e-01"}, {123.456f, "1.23456e+02"},
           {1e20f, "1e+20"}, {-2.5e-7f, "-2.5e-07"}, {3.4028235e38f, "3.4028235e+38"}, {1e-45f, "1e-45"},
           {16777216.0f, "1.6777216e+07"}, {0.3f, "3e-01"}})
    EXPECT_EQ(Scientific(c.value), c.text) << c.value;
  struct DoubleCase { double value; const char* text; };
  // The argument's type decides how many digits are needed. 0.3f is "3e-01" as a float, but
  // widened to double it takes 17 digits to tell it from its neighbours.
  for (const DoubleCase& c : std::initializer_list<DoubleCase>{
           {0.1 + 0.2, "3.0000000000000004e-01"}, {0.1, "1e-01"}, {1e300, "1e+300"}, {-123456789.0, "-1.23456789e+08"},
           {5e-324, "5e-324"}, {static_cast<double>(0.3f), "3.0000001192092896e-01"}})
    EXPECT_EQ(Scientific(c.value), c.text) << c.value;
}

TEST(FloatCharconv, FixedPrecisionScientificRoundsTheExactValue) {
  struct Case { double value; int precision; const char* text; };
  // 0.125 and 0.375 are exact in binary, so one digit after the point is a true tie and goes to
  // the even digit: 1.25 becomes 1.2, 3.75 becomes 3.8. Rounding 9.9999 carries into a new digit,
  // so the exponent has to go up by one: 1.00e+01.
  for (const Case& c : std::initializer_list<Case>{{2.0 / 3.0, 5, "6.66667e-01"}, {0.125, 1, "1.2e-01"},
                                                    {0.375, 1, "3.8e-01"}, {9.9999, 2, "1.00e+01"},
                                                    {0.0, 3, "0.000e+00"}, {-1e-5, 0, "-1e-05"},
                                                    {static_cast<double>(0.1f), 14, "1.00000001490116e-01"}})
    EXPECT_EQ(Scientific(c.value, c.precision), c.text) << c.value << " " << c.precision;
}

TEST(FloatCharconv, TooSmallBufferIsValueTooLarge) {
  char buffer[4];
  // Even the shortest scientific text has five characters, as in "3e-01": a digit, the e, a sign
  // and two exponent digits. Four can never be enough.
  EXPECT_EQ(ToCharsScientific(buffer, buffer + sizeof buffer, 0.1f + 0.2f).ec, std::errc::value_too_large);
}

// The longest valid prefix is read and the rest is left. An exponent without digits does not
// belong to the number, so "1e+" reads one character, and "0x10" stops after the zero. A leading
// plus or space makes the text invalid.
TEST(FloatCharconv, FromCharsReadsTheGeneralFormLikeTheStandard) {
  // text, characters read (0: invalid), value when read
  struct Case { const char* text; std::size_t read; double value; };
  const double inf = std::numeric_limits<double>::infinity();
  for (const Case& c : std::initializer_list<Case>{
           {"1", 1, 1}, {"-1.5", 4, -1.5}, {".5", 2, 0.5}, {"5.", 2, 5}, {"00012.50e-1", 11, 1.25},
           {"1e", 1, 1}, {"1e+", 1, 1}, {"2E3", 3, 2000}, {"1e5x", 3, 1e5}, {"0x10", 1, 0}, {"-Infinity", 9, -inf},
           {"inf", 3, inf}, {"+1", 0, 0}, {" 1", 0, 0}, {"-", 0, 0}, {"", 0, 0}, {"abc", 0, 0}, {"-.e1", 0, 0}}) {
    // No case in the table expects 42, so a write to the value on invalid input would show.
    double value = 42;
    auto r = FromChars(c.text, c.text + std::strlen(c.text), value);
    if (c.read == 0) {
      EXPECT_EQ(r.ec, std::errc::invalid_argument) << c.text;
      EXPECT_EQ(r.ptr, c.text) << c.text;
      EXPECT_EQ(value, 42) << "left as it was: " << c.text;
    } else {
      EXPECT_EQ(r.ec, std::errc()) << c.text;
      EXPECT_EQ(static_cast<std::size_t>(r.ptr - c.text), c.read) << c.text;
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
  // NaN is unequal to itself, so it can't go through the table's EXPECT_EQ and needs isnan.
  double nan = 0;
  const char* text = "nan";
  EXPECT_EQ(FromChars(text, text + 3, nan).ec, std::errc());
  EXPECT_TRUE(std::isnan(nan));
}

TEST(FloatCharconv, FromCharsOutOfRangeLeavesTheValueAndSubnormalsRead) {
  // Too large and too small are both range errors, unlike invalid text: the whole number is
  // consumed, so r.ptr stands at the end, while the value keeps its 7.
  for (const char* text : {"1e999", "-1e999", "1e-999"}) {
    double value = 7;
    auto r = FromChars(text, text + std::strlen(text), value);
    EXPECT_EQ(r.ec, std::errc::result_out_of_range) << text;
    EXPECT_EQ(r.ptr, text + std::strlen(text)) << text;
    EXPECT_EQ(value, 7) << text;
  }
  // The limit is the target type's: 1e39 fits a double but lies above the largest float, about
  // 3.4e38.
  float f = 7;
  const char* big = "1e39";
  EXPECT_EQ(FromChars(big, big + 4, f).ec, std::errc::result_out_of_range);
  EXPECT_EQ(f, 7);
  // A result below the normal float range still counts as read as long as it does not vanish to
  // zero.
  const char* subnormal = "1e-45";
  EXPECT_EQ(FromChars(subnormal, subnormal + 5, f).ec, std::errc());
  EXPECT_EQ(f, 1e-45f);
  // The text must give the same float as the compiler's literal, to the last bit.
  const char* exact = "0.1";
  EXPECT_EQ(FromChars(exact, exact + 3, f).ec, std::errc());
  EXPECT_EQ(f, 0.1f);
}

}  // namespace
}  // namespace ink
