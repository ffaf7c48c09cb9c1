#pragma once
// Floating-point text conversions with std::to_chars / std::from_chars semantics. libc++ 13 (the
// web build's) converts integers only; there the same results come from {fmt} (shortest and
// fixed-precision output, correctly rounded) and a strict parse of our own. Elsewhere these are
// the standard functions.
#include <charconv>

namespace ink {

// The shortest text that reads back as `value`, in std::chars_format::scientific ("1.5e+00").
std::to_chars_result ToCharsScientific(char* first, char* last, float value);
std::to_chars_result ToCharsScientific(char* first, char* last, double value);
// Scientific with `precision` digits after the point, correctly rounded.
std::to_chars_result ToCharsScientific(char* first, char* last, double value, int precision);

// std::chars_format::general: [-]digits[.digits][(e|E)[+|-]digits], "inf", "infinity", "nan";
// no leading '+' or blank. A value beyond the type's range gives result_out_of_range.
std::from_chars_result FromChars(const char* first, const char* last, float& value);
std::from_chars_result FromChars(const char* first, const char* last, double& value);

}  // namespace ink
