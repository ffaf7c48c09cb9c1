#pragma once
// Text for numbers and composite messages, in the forms the game shows and writes. Always the
// invariant forms: '.' as decimal point, '-' as sign, no digit grouping, whatever the locale.
#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/enum_traits.h"

namespace ink {

// The shortest text that reads back as the same float. Plain notation while the decimal exponent
// is at least -4 and the integer part has at most 9 digits (padded with zeros past the float's own
// digits: 123456789f → "123456790"), exponent form otherwise: 1e+20 → "1E+20", 1e-05 → "1E-05".
// Negative zero prints "0"; NaN "NaN", infinities "Infinity" and "-Infinity".
std::string FormatFloat(float value);
// The same for a double; plain notation up to 17 integer digits.
std::string FormatDouble(double value);

// Fixed-point patterns: N zeros, then optionally '.' and M zeros ("0.00", "0.0", "0", "00", ".0";
// at most 64 zeros on either side):
// at least N integer digits, exactly M decimals. Rounding is half away from zero on the decimal
// value, after the binary value is first taken to 15 significant digits (7 for a float), as .NET
// does: 2.5 → "3", 0.125 → "0.13", and 2.675 → "2.68" although the double nearest 2.675 lies just
// below it. Integers are exact. A result that rounds to zero has no '-'. Any other pattern
// logs a warning (once per pattern) and gives the plain text; an empty pattern gives the plain text.
std::string FormatNumber(double value, std::string_view pattern);
std::string FormatNumber(float value, std::string_view pattern);

namespace detail {
std::string FormatIntegerNumber(bool negative, std::uint64_t magnitude, std::string_view pattern);
}  // namespace detail

template <std::integral T>
  requires(!std::same_as<T, bool>)
std::string FormatNumber(T value, std::string_view pattern) {
  if constexpr (std::is_signed_v<T>) {
    const auto wide = static_cast<std::int64_t>(value);
    const std::uint64_t magnitude = wide < 0 ? 0 - static_cast<std::uint64_t>(wide) : static_cast<std::uint64_t>(wide);
    return detail::FormatIntegerNumber(wide < 0, magnitude, pattern);
  } else {
    return detail::FormatIntegerNumber(false, static_cast<std::uint64_t>(value), pattern);
  }
}

// One argument of Format, viewed for the length of the call: integers, float, double, bool
// ("True"/"False"), a char, text, or an enumeration with EnumTraits (by its name).
struct FormatArg {
  enum class Kind { Signed, Unsigned, Float, Double, Bool, Text };
  Kind kind;
  std::int64_t integer = 0;
  std::uint64_t unsignedInteger = 0;
  double real = 0;
  bool boolean = false;
  std::string_view text;

  template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
  FormatArg(T v) {
    if constexpr (std::is_signed_v<T>) {
      kind = Kind::Signed;
      integer = v;
    } else {
      kind = Kind::Unsigned;
      unsignedInteger = v;
    }
  }
  FormatArg(float v) : kind(Kind::Float), real(v) {}
  FormatArg(double v) : kind(Kind::Double), real(v) {}
  FormatArg(bool v) : kind(Kind::Bool), boolean(v) {}
  FormatArg(const char& c) : kind(Kind::Text), text(&c, 1) {}
  FormatArg(const char* s) : kind(Kind::Text), text(s ? std::string_view(s) : std::string_view()) {}
  FormatArg(std::string_view s) : kind(Kind::Text), text(s) {}
  FormatArg(const std::string& s) : kind(Kind::Text), text(s) {}
  template <NamedEnum E>
  FormatArg(E e) : kind(Kind::Text), text(EnumName(e)) {}
};

// Composite formatting for patterns from code and translation sheets: "{0}", "{1}" ... take the
// arguments' plain text (floats as FormatFloat); "{0:0.00}" applies FormatNumber to a number (text
// ignores the pattern); "{0,5}" / "{0,-5}" pad to 5 characters on the left / right; "{{" and "}}"
// are literal braces. An item with no argument, an unsupported number pattern or a malformed item
// is left as written and logged as a warning once per pattern; it never throws.
std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return FormatArgs(pattern, list);
}

}  // namespace ink
