/*
 * Converts floating-point numbers to and from text through one of two implementations picked at
 * compile time. One hands each call to the standard functions. The other formats with {fmt} and
 * reshapes the result, and parses by first measuring the valid prefix and then converting a copy
 * of it with strtof or strtod. Both report through the standard result structs, so callers handle
 * the end pointer and error code the same way.
 */
#include "engine/base/compat/charconv.h"

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 20000
// The version macro comes from the library's own headers, so this test has to follow an include
// that pulls one in.
#define INK_OWN_FLOAT_CHARCONV 1
#endif

#ifdef INK_OWN_FLOAT_CHARCONV
#include <fmt/format.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#endif

namespace ink {

#ifndef INK_OWN_FLOAT_CHARCONV

std::to_chars_result ToCharsScientific(char* first, char* last, float value) {
  return std::to_chars(first, last, value, std::chars_format::scientific);
}
std::to_chars_result ToCharsScientific(char* first, char* last, double value) {
  return std::to_chars(first, last, value, std::chars_format::scientific);
}
std::to_chars_result ToCharsScientific(char* first, char* last, double value, int precision) {
  return std::to_chars(first, last, value, std::chars_format::scientific, precision);
}
std::from_chars_result FromChars(const char* first, const char* last, float& value) {
  return std::from_chars(first, last, value);
}
std::from_chars_result FromChars(const char* first, const char* last, double& value) {
  return std::from_chars(first, last, value);
}

#else

namespace {

// Writes all of the text or none of it, and adds no terminator; the end of the text is the
// returned pointer.
std::to_chars_result Put(char* first, char* last, const std::string& text) {
  if (static_cast<std::size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc()};
}

// {fmt}'s shortest form ("0.001", "1e+20", "123.5") rewritten in the standard's scientific form.
std::string ScientificFromShortest(const std::string& text) {
  if (text == "inf" || text == "-inf" || text == "nan" || text == "-nan") return text;
  std::string out;
  std::size_t i = 0;
  if (text[i] == '-') {
    out += '-';
    ++i;
  }
  std::string digits;
  // Stays -1 when there is no point, and is then set to the digit count. "123.5" gives digits
  // 1235, point 3 and exponent 3 - 0 - 1 = 2, so "1.235e+02"; "0.001" gives digits 0001, point 1,
  // lead 3 and exponent -3, so "1e-03".
  int point = -1;  // digits before the decimal point
  int exponent = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.') {
      point = static_cast<int>(digits.size());
    } else if (c == 'e') {
      exponent = std::atoi(text.c_str() + i + 1);
      break;
    } else {
      digits += c;
    }
  }
  if (point < 0) point = static_cast<int>(digits.size());
  const std::size_t lead = digits.find_first_not_of('0');
  // Zero has no leading digit to scale by; its sign is kept, so "-0" becomes "-0e+00".
  if (lead == std::string::npos) return out + "0e+00";
  exponent += point - static_cast<int>(lead) - 1;
  digits.erase(0, lead);
  digits.erase(digits.find_last_not_of('0') + 1);
  out += digits[0];
  if (digits.size() > 1) out += '.' + digits.substr(1);
  return out + fmt::format("e{}{:02}", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
}

// The length of the longest prefix in the general form, 0 when there is none.
std::size_t GeneralLength(const char* first, const char* last) {
  const char* p = first;
  if (p != last && *p == '-') ++p;
  // Matches a lower-case word in either case: setting bit 0x20 turns an ASCII capital into its
  // small letter.
  auto word = [&](const char* w) {
    const std::size_t n = std::strlen(w);
    if (static_cast<std::size_t>(last - p) < n) return false;
    for (std::size_t k = 0; k < n; ++k)
      if ((p[k] | 0x20) != w[k]) return false;
    return true;
  };
  // The longer word is tried first, or "infinity" would end after "inf".
  if (word("infinity")) return static_cast<std::size_t>(p + 8 - first);
  if (word("inf") || word("nan")) return static_cast<std::size_t>(p + 3 - first);
  const char* digits = p;
  while (p != last && *p >= '0' && *p <= '9') ++p;
  bool any = p != digits;
  if (p != last && *p == '.') {
    const char* fraction = ++p;
    while (p != last && *p >= '0' && *p <= '9') ++p;
    any = any || p != fraction;
  }
  // A lone "-" or "." is no number, while ".5" and "5." both pass, as one side of the point is
  // enough.
  if (!any) return 0;
  if (p != last && (*p == 'e' || *p == 'E')) {
    const char* e = p + 1;
    if (e != last && (*e == '+' || *e == '-')) ++e;
    const char* exponent = e;
    while (e != last && *e >= '0' && *e <= '9') ++e;
    if (e != exponent) p = e;  // "1e" reads as 1, as the standard says
  }
  return static_cast<std::size_t>(p - first);
}

// Measuring the prefix first keeps out forms that strtod would take but from_chars does not, such
// as leading blanks, '+' and hexadecimal: "0x10" reads as 0 and stops at the 'x'. On failure
// `value` is left as it was. The returned pointer is `first` when nothing matched, and past the
// number when it is out of range.
template <class T>
std::from_chars_result Parse(const char* first, const char* last, T& value, T (*convert)(const char*, char**)) {
  const std::size_t n = GeneralLength(first, last);
  if (n == 0) return {first, std::errc::invalid_argument};
  const std::string text(first, n);  // strtod needs a terminated copy; the C locale is the only one here
  // The conversion sets errno on a range error but does not clear it on success, so an old ERANGE
  // would be mistaken for a new one.
  errno = 0;
  const T parsed = convert(text.c_str(), nullptr);
  // Subnormal results also set ERANGE, yet they are values: only overflow and underflow to 0 fail.
  if (errno == ERANGE && (std::isinf(parsed) || parsed == 0)) return {first + n, std::errc::result_out_of_range};
  value = parsed;
  return {first + n, std::errc()};
}

}  // namespace

// The value must reach {fmt} as a float: widened to double, 0.1f would need the digits
// 0.10000000149011612 to read back.
std::to_chars_result ToCharsScientific(char* first, char* last, float value) {
  return Put(first, last, ScientificFromShortest(fmt::format("{}", value)));
}
std::to_chars_result ToCharsScientific(char* first, char* last, double value) {
  return Put(first, last, ScientificFromShortest(fmt::format("{}", value)));
}
std::to_chars_result ToCharsScientific(char* first, char* last, double value, int precision) {
  return Put(first, last, fmt::format("{:.{}e}", value, precision));
}
// Converts straight to float, so the text is rounded once and not first to double and then again.
std::from_chars_result FromChars(const char* first, const char* last, float& value) {
  return Parse<float>(first, last, value, [](const char* s, char** end) { return std::strtof(s, end); });
}
std::from_chars_result FromChars(const char* first, const char* last, double& value) {
  return Parse<double>(first, last, value, [](const char* s, char** end) { return std::strtod(s, end); });
}

#endif

}  // namespace ink
