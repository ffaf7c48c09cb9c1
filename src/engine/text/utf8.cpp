/*
 * Decode reads one sequence at a time and Encode calls Append for each character. Both directions
 * turn surrogates and values above U+10FFFF into U+FFFD. Decode moves on by at least one byte per
 * pass, so it ends on any input.
 */
#include "engine/text/utf8.h"

namespace ink::utf8 {
namespace {
constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }
}  // namespace

std::u32string Decode(std::string_view s) {
  std::u32string out;
  // Each character uses up at least one byte, so the byte count is an upper bound.
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int length = 0;
    char32_t c = 0;
    if (b0 < 0x80) { length = 1; c = b0; }
    else if ((b0 & 0xE0) == 0xC0) { length = 2; c = b0 & 0x1F; }
    else if ((b0 & 0xF0) == 0xE0) { length = 3; c = b0 & 0x0F; }
    else if ((b0 & 0xF8) == 0xF0) { length = 4; c = b0 & 0x07; }
    else { out.push_back(kReplacement); ++i; continue; }

    // Checked before the loop, so a sequence cut off by the end of the input is never read past
    // it.
    bool valid = i + length <= s.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto b = static_cast<unsigned char>(s[i + k]);
      if (!IsContinuation(b)) valid = false;
      else c = (c << 6) | (b & 0x3F);
    }
    // Reject overlong forms, surrogates and values past the Unicode range.
    static constexpr char32_t kMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};
    // The bytes C0 80, for example, decode to 0, below the two-byte minimum of 0x80.
    if (valid && (c < kMinimum[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))) valid = false;
    // Skips the lead byte only, so a good character after it survives: E2 41 gives U+FFFD and then
    // "A".
    if (!valid) { out.push_back(kReplacement); ++i; continue; }
    out.push_back(c);
    i += length;
  }
  return out;
}

void Append(std::string& out, char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    // U+20AC, for example, becomes E2 82 AC.
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::string Encode(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) Append(out, c);
  return out;
}

}  // namespace ink::utf8
