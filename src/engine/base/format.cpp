/*
 * Turns numbers into text and fills "{index,alignment:format}" items in a pattern. Numbers pass
 * through a common decimal form, a digit string with a scale, which is then written either in the
 * general form or under a pattern of zeros; rounding to the pattern's decimals is done on the
 * digits, not in floating point. Composite formatting parses each item, asks for its argument's
 * text and pads it. Malformed input does not stop the output: the text is kept or a plain form is
 * used, and a warning is logged once per pattern.
 */
#include "engine/base/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <unordered_set>

#include "engine/base/compat/charconv.h"
#include "engine/base/log.h"

namespace ink {
namespace {

// Significant digits the shortest form keeps in plain notation before switching to an exponent
// (the most a float / double ever needs to read back), and the digits a custom pattern starts
// from. These are .NET's, so texts match the game's data and sheets.
constexpr int kFloatRoundTripDigits = 9;
constexpr int kDoubleRoundTripDigits = 17;
// Under a pattern a value is first rounded to this many significant digits, so the float 16777216
// with pattern "0" prints as 16777220.
constexpr int kFloatPatternDigits = 7;
constexpr int kDoublePatternDigits = 15;
// Bounds the length of the text a pattern from data can ask for.
constexpr int kMaxPatternZeros = 64;

// 0.d1 d2 d3 ... × 10^scale, with no leading or trailing zero digit; no digits means zero.
struct Decimal {
  // 123.5 is digits "1235" with scale 3; 0.001 is digits "1" with scale -2.
  bool negative = false;
  std::string digits;
  int scale = 0;
};

// Reads the "-d.ddde+xx" text of std::to_chars' scientific form.
Decimal FromScientific(std::string_view text) {
  // The point is simply skipped, as its place is fixed after the first digit: "1.235e+02" gives
  // digits 1235 and exponent 2. Moving the point in front of the first digit makes the scale one
  // more than the exponent, here 3.
  Decimal d;
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') {
    d.negative = true;
    ++i;
  }
  int exponent = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      d.digits += c;
    } else if (c == 'e') {
      std::size_t e = i + 1;
      if (e < text.size() && text[e] == '+') ++e;  // from_chars takes '-' but not '+'
      std::from_chars(text.data() + e, text.data() + text.size(), exponent);
      break;
    }
  }
  // Zero ends up with no digits and scale 0, whatever exponent was written; the sign may remain,
  // and the writers below drop it.
  if (d.digits.find_first_not_of('0') == std::string::npos) {
    d.digits.clear();
    return d;
  }
  d.digits.erase(d.digits.find_last_not_of('0') + 1);
  d.scale = exponent + 1;
  return d;
}

// Needs a finite value: "inf" or "nan" has no digits and would come out as zero, so callers test
// NonFinite first. The buffer is ample, as the shortest scientific form of a double takes at most
// 24 characters.
template <class T>
Decimal Shortest(T value) {
  char buffer[64];
  auto result = ToCharsScientific(buffer, buffer + sizeof buffer, value);
  return FromScientific({buffer, static_cast<std::size_t>(result.ptr - buffer)});
}

// Scientific form has one digit before the point, so `digits` significant digits means a precision
// of one less. Widening a float to double is exact and adds no rounding.
template <class T>
Decimal Significant(T value, int digits) {
  char buffer[64];
  auto result = ToCharsScientific(buffer, buffer + sizeof buffer, static_cast<double>(value), digits - 1);
  return FromScientific({buffer, static_cast<std::size_t>(result.ptr - buffer)});
}

Decimal FromInteger(bool negative, std::uint64_t magnitude) {
  Decimal d;
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
  d.digits.assign(buffer, result.ptr);
  // Taken before trailing zeros are cut, since the scale must count them: 1200 becomes digits "12"
  // with scale 4.
  d.scale = static_cast<int>(d.digits.size());
  d.negative = negative;
  if (magnitude == 0) {
    d.digits.clear();
    d.scale = 0;
  } else {
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
  }
  return d;
}

template <class T>
std::optional<std::string> NonFinite(T value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  return std::nullopt;
}

// The general form: plain notation unless the number is very large or very small.
std::string General(const Decimal& d, int roundTripDigits) {
  if (d.digits.empty()) return "0";  // negative zero included
  const int count = static_cast<int>(d.digits.size());
  int position = d.scale;
  // With 9 round-trip digits, 1e8 stays plain and 1e9, whose scale is 10, becomes "1E+09". At the
  // small end 0.0001 has scale -3 and stays plain, while 0.00001 becomes "1E-05".
  const bool scientific = position > std::max(count, roundTripDigits) || position < -3;
  // Puts the point after the first digit; the true size then goes into the exponent, which is
  // taken from d.scale.
  if (scientific) position = 1;

  std::string out;
  if (d.negative) out += '-';
  int next = 0;
  if (position > 0) {
    // Places beyond the stored digits are the trailing zeros cut earlier, so they are written
    // back.
    for (; position > 0; --position) out += next < count ? d.digits[next++] : '0';
  } else {
    out += '0';
  }
  // A negative position is the number of zeros between the point and the first digit: 0.001 has
  // position -2 and gives "0." + "00" + "1".
  if (next < count || position < 0) {
    out += '.';
    for (; position < 0; ++position) out += '0';
    out.append(d.digits, static_cast<std::size_t>(next));
  }
  if (scientific) {
    const int exponent = d.scale - 1;
    out += 'E';
    out += exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
  }
  return out;
}

struct NumberPattern {
  int integerDigits = 0;
  int decimals = 0;
};

// Accepts zeros, optionally followed by a point and more zeros: "00.0" means at least two integer
// digits and one decimal. ".00" is allowed, but "0." and an empty pattern are not.
std::optional<NumberPattern> ParseNumberPattern(std::string_view text) {
  NumberPattern p;
  std::size_t i = 0;
  for (; i < text.size() && text[i] == '0'; ++i) ++p.integerDigits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    for (; i < text.size() && text[i] == '0'; ++i) ++p.decimals;
    if (p.decimals == 0) return std::nullopt;
  }
  if (i != text.size() || p.integerDigits + p.decimals == 0) return std::nullopt;
  if (p.integerDigits > kMaxPatternZeros || p.decimals > kMaxPatternZeros) return std::nullopt;
  return p;
}

// Works on its own copy of the decimal, since rounding changes both digits and scale.
std::string Fixed(Decimal d, NumberPattern pattern) {
  std::string& digits = d.digits;
  // How many stored digits survive. A negative count means the first digit lies beyond the place
  // that decides rounding, so the result is zero: 0.004 under "0.0" gives -2 + 1 = -1.
  const int keep = d.scale + pattern.decimals;
  if (keep < 0) {
    digits.clear();
  } else if (keep < static_cast<int>(digits.size())) {
    const bool up = digits[static_cast<std::size_t>(keep)] >= '5';  // half away from zero
    digits.resize(static_cast<std::size_t>(keep));
    // Carrying drops the trailing nines and raises the digit before them. If all were nines, a new
    // leading 1 moves the scale up: 9.96 under "0.0" keeps "99", becomes "1" with scale 2 and
    // prints "10.0". The same path serves a count of zero, where 0.06 becomes 0.1.
    if (up) {
      while (!digits.empty() && digits.back() == '9') digits.pop_back();
      if (digits.empty()) {
        digits = "1";
        ++d.scale;
      } else {
        ++digits.back();
      }
    }
    const auto last = digits.find_last_not_of('0');
    digits.erase(last == std::string::npos ? 0 : last + 1);
  }
  if (digits.empty()) d.scale = 0;

  const int count = static_cast<int>(digits.size());
  const int integerDigits = std::max(d.scale, 0);
  std::string out;
  // The sign is written only if a digit survived rounding, so -0.04 under "0.0" prints "0.0" and
  // not "-0.0".
  if (d.negative && !digits.empty()) out += '-';
  // Pads to the pattern's minimum, so 7 under "000" gives "007"; longer integer parts are not cut.
  out.append(static_cast<std::size_t>(std::max(pattern.integerDigits - integerDigits, 0)), '0');
  for (int k = 0; k < integerDigits; ++k) out += k < count ? digits[static_cast<std::size_t>(k)] : '0';
  if (pattern.decimals > 0) {
    out += '.';
    for (int k = 0; k < pattern.decimals; ++k) {
      // Negative for the zeros right after the point, and past the digits for padding at the end:
      // 0.05 has scale -1, so its first decimal has index -1 and prints '0', and the second prints
      // '5'.
      const int index = d.scale + k;
      out += index >= 0 && index < count ? digits[static_cast<std::size_t>(index)] : '0';
    }
  }
  return out;
}

// Bad patterns come from data and are formatted every frame: say so once, not sixty times a second.
void WarnOnce(std::string_view key, std::string_view message) {
  static std::unordered_set<std::string> warned;
  constexpr std::size_t kMaxRemembered = 1000;
  // Once the set is full, new messages are dropped too, which bounds both memory and log when
  // patterns keep changing.
  if (warned.size() >= kMaxRemembered || !warned.emplace(key).second) return;
  Log::Warning(message);
}

void WarnBadNumberPattern(std::string_view pattern) {
  // The prefix keeps these keys apart from composite patterns, which share the same set.
  WarnOnce("number:" + std::string(pattern),
           "FormatNumber: unsupported pattern \"" + std::string(pattern) + "\" (expected zeros, optionally '.' and zeros)");
}

// An unsupported pattern falls back to the text that no pattern would give. A valid one rounds
// twice, first to patternDigits and then to the decimals: the double nearest 1.005 lies slightly
// below it, but 15 digits restore 1.005, and "0.00" then gives "1.01".
template <class T>
std::string FormatReal(T value, std::string_view pattern, int patternDigits, int roundTripDigits) {
  if (auto text = NonFinite(value)) return *text;
  if (pattern.empty()) return General(Shortest(value), roundTripDigits);
  auto parsed = ParseNumberPattern(pattern);
  if (!parsed) {
    WarnBadNumberPattern(pattern);
    return General(Shortest(value), roundTripDigits);
  }
  return Fixed(Significant(value, patternDigits), *parsed);
}

// ---- composite formatting ----

struct Item {
  std::size_t index = 0;
  // The minimum width, with the sign as the side: negative puts the text on the left. 0 means no
  // padding.
  int alignment = 0;
  // A view into the pattern being parsed, so an Item must not outlive that text.
  std::string_view format;
  std::size_t end = 0;  // one past the closing brace
};

constexpr std::size_t kMaxIndex = 1000000;
constexpr int kMaxAlignment = 1000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "{index[,alignment][:format]}" starting at the '{' at `start`; nullopt when malformed.
std::optional<Item> ParseItem(std::string_view p, std::size_t start) {
  Item item;
  std::size_t i = start + 1;
  if (i >= p.size() || !IsDigit(p[i])) return std::nullopt;
  for (; i < p.size() && IsDigit(p[i]); ++i) {
    item.index = item.index * 10 + static_cast<std::size_t>(p[i] - '0');
    // Tested after each digit, so a long run of digits is refused before the sum can overflow; the
    // width below is guarded in the same way.
    if (item.index >= kMaxIndex) return std::nullopt;
  }
  while (i < p.size() && p[i] == ' ') ++i;
  if (i < p.size() && p[i] == ',') {
    ++i;
    while (i < p.size() && p[i] == ' ') ++i;
    const bool left = i < p.size() && p[i] == '-';
    if (left) ++i;
    if (i >= p.size() || !IsDigit(p[i])) return std::nullopt;
    int width = 0;
    for (; i < p.size() && IsDigit(p[i]); ++i) {
      width = width * 10 + (p[i] - '0');
      if (width > kMaxAlignment) return std::nullopt;
    }
    item.alignment = left ? -width : width;
    while (i < p.size() && p[i] == ' ') ++i;
  }
  if (i < p.size() && p[i] == ':') {
    const std::size_t from = ++i;
    while (i < p.size() && p[i] != '}') {
      // An opening brace inside a format means that the item was not closed, as in "{0:00 {1}", so
      // it is refused instead of swallowing the next item.
      if (p[i] == '{') return std::nullopt;
      ++i;
    }
    item.format = p.substr(from, i - from);
  }
  if (i >= p.size() || p[i] != '}') return std::nullopt;
  item.end = i + 1;
  return item;
}

std::string PlainText(const FormatArg& arg) {
  switch (arg.kind) {
    case FormatArg::Kind::Signed: return std::to_string(arg.integer);
    case FormatArg::Kind::Unsigned: return std::to_string(arg.unsignedInteger);
    // Narrowed back to float so that the shortest float digits are used: 0.1f prints as "0.1" and
    // not as the longer digits of its double value.
    case FormatArg::Kind::Float: return FormatFloat(static_cast<float>(arg.real));
    case FormatArg::Kind::Double: return FormatDouble(arg.real);
    case FormatArg::Kind::Bool: return arg.boolean ? "True" : "False";
    case FormatArg::Kind::Text: return std::string(arg.text);
  }
  return {};
}

// Text of one argument under an item's pattern; nullopt when a number's pattern is unsupported.
std::optional<std::string> ArgumentText(const FormatArg& arg, std::string_view format) {
  if (format.empty() || arg.kind == FormatArg::Kind::Text || arg.kind == FormatArg::Kind::Bool)
    return PlainText(arg);  // text ignores patterns
  // Checked here as well as in FormatNumber, which would quietly use the plain form; returning
  // nothing lets FormatArgs leave the item in the text as written.
  auto pattern = ParseNumberPattern(format);
  if (!pattern) return std::nullopt;
  switch (arg.kind) {
    case FormatArg::Kind::Signed:
      return FormatNumber(arg.integer, format);
    case FormatArg::Kind::Unsigned:
      return FormatNumber(arg.unsignedInteger, format);
    case FormatArg::Kind::Float:
      return FormatNumber(static_cast<float>(arg.real), format);
    default:
      return FormatNumber(arg.real, format);
  }
}

// Pads to `alignment` characters (UTF-8 code points): on the left when positive, right when negative.
void AppendAligned(std::string& out, const std::string& text, int alignment) {
  const std::size_t width = static_cast<std::size_t>(std::abs(alignment));
  // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so a two-byte "é"
  // has length 1. Text longer than the width is appended whole.
  const auto length = static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
  const std::size_t pad = width > length ? width - length : 0;
  if (alignment > 0) out.append(pad, ' ');
  out += text;
  if (alignment < 0) out.append(pad, ' ');
}

void WarnPattern(std::string_view pattern, const std::string& problem) {
  WarnOnce(pattern, "Format: " + problem + " in \"" + std::string(pattern) + "\"");
}

}  // namespace

std::string FormatFloat(float value) {
  if (auto text = NonFinite(value)) return *text;
  return General(Shortest(value), kFloatRoundTripDigits);
}

std::string FormatDouble(double value) {
  if (auto text = NonFinite(value)) return *text;
  return General(Shortest(value), kDoubleRoundTripDigits);
}

std::string FormatNumber(double value, std::string_view pattern) {
  return FormatReal(value, pattern, kDoublePatternDigits, kDoubleRoundTripDigits);
}

std::string FormatNumber(float value, std::string_view pattern) {
  return FormatReal(value, pattern, kFloatPatternDigits, kFloatRoundTripDigits);
}

// Takes sign and magnitude apart, which lets one function cover the full signed and unsigned
// 64-bit ranges. Digits stay exact here, without the significant-digit rounding that real numbers
// get.
std::string detail::FormatIntegerNumber(bool negative, std::uint64_t magnitude, std::string_view pattern) {
  const Decimal d = FromInteger(negative, magnitude);
  // One required integer digit makes zero print as "0" instead of an empty text.
  constexpr NumberPattern kPlain{1, 0};
  if (pattern.empty()) return Fixed(d, kPlain);
  auto parsed = ParseNumberPattern(pattern);
  if (!parsed) {
    WarnBadNumberPattern(pattern);
    return Fixed(d, kPlain);
  }
  return Fixed(d, *parsed);
}

std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(pattern.size() + 16);
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    // A doubled brace stands for one literal brace. This has to be known before an item is parsed,
    // or "{{0}}" would be read as an item instead of giving "{0}".
    const bool doubled = i + 1 < pattern.size() && pattern[i + 1] == c;
    if (c == '}') {
      // A lone closing brace is still copied, so the output matches what a doubled one gives,
      // apart from the warning.
      if (!doubled) WarnPattern(pattern, "a lone '}' at position " + std::to_string(i));
      out += '}';
      i += doubled ? 2 : 1;
      continue;
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (doubled) {
      out += '{';
      i += 2;
      continue;
    }
    auto item = ParseItem(pattern, i);
    if (!item) {
      // Keep the '{' and read on: the rest of the malformed item is copied as ordinary text.
      WarnPattern(pattern, "a malformed item at position " + std::to_string(i));
      out += '{';
      ++i;
      continue;
    }
    // The item exactly as it stands in the pattern, braces included; it is copied to the output
    // when it cannot be filled, which leaves the problem visible in the text.
    const std::string_view written = pattern.substr(i, item->end - i);
    if (item->index >= args.size()) {
      WarnPattern(pattern, "item " + std::string(written) + " has no argument (" + std::to_string(args.size()) + " given)");
      out += written;
    } else if (auto text = ArgumentText(args[item->index], item->format)) {
      AppendAligned(out, *text, item->alignment);
    } else {
      WarnPattern(pattern, "item " + std::string(written) + " has an unsupported number pattern");
      out += written;
    }
    // Moves past the closing brace whether or not the item was filled, so its inside is not
    // scanned again.
    i = item->end;
  }
  return out;
}

}  // namespace ink
