#include "engine/text/line_break.h"

#include <algorithm>

namespace ink {
namespace {

// Characters that must not start a line (closing marks, small kana, the long-vowel mark).
constexpr std::u32string_view kNoBreakBefore =
    U"、。，．・：；？！ー）」』】〕〉》〙〗～…‥ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ％!?,.:;)]}";
// Characters that must not end a line (opening marks).
constexpr std::u32string_view kNoBreakAfter = U"（「『【〔〈《〘〖([{";

bool Contains(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }

bool IsOpportunity(std::u32string_view text, std::size_t k) {
  const char32_t before = text[k - 1], after = text[k];
  if (IsBreakSpace(after)) return false;
  if (IsBreakSpace(before)) return true;
  if (!IsIdeographic(before) && !IsIdeographic(after)) return false;
  return !Contains(kNoBreakBefore, after) && !Contains(kNoBreakAfter, before);
}

std::size_t TrimEnd(std::u32string_view text, std::size_t begin, std::size_t end) {
  while (end > begin && IsBreakSpace(text[end - 1])) --end;
  return end;
}

std::size_t NextOpportunity(std::u32string_view text, std::size_t from) {
  for (std::size_t k = from + 1; k < text.size(); ++k)
    if (IsOpportunity(text, k)) return k;
  return text.size();
}

// The longest prefix of [begin, end) that fits, at least one character so every line advances.
std::size_t FitCharacters(std::size_t begin, std::size_t end, float maxWidth, const RangeWidth& width) {
  std::size_t lo = begin + 1, hi = end;  // lo always accepted; find the last m in [lo, hi] that fits
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo + 1) / 2;
    if (width(begin, mid) <= maxWidth) lo = mid;
    else hi = mid - 1;
  }
  return lo;
}

}  // namespace

bool IsBreakSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

bool IsIdeographic(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) ||    // radicals, CJK punctuation, kana, ideographs
         (c >= 0xF900 && c <= 0xFAFF) ||    // compatibility ideographs
         (c >= 0xFF00 && c <= 0xFFEF) ||    // full-width forms
         (c >= 0x20000 && c <= 0x3FFFF);    // supplementary ideographs
}

std::vector<LineRange> BreakLines(std::u32string_view text, float maxWidth, const RangeWidth& width) {
  const std::size_t n = text.size();
  if (maxWidth <= 0 || n == 0) return {{0, n}};

  std::vector<LineRange> lines;
  std::size_t pos = 0;
  while (pos < n) {
    std::size_t fitted = pos;  // furthest break position whose line fits
    for (std::size_t k = NextOpportunity(text, pos);; k = NextOpportunity(text, k)) {
      const std::size_t contentEnd = TrimEnd(text, pos, k);
      if (contentEnd == pos && k < n) continue;  // leading spaces alone never make a line
      if (width(pos, contentEnd) > maxWidth) break;
      fitted = k;
      if (k == n) break;
    }
    if (fitted == n) {
      lines.push_back({pos, TrimEnd(text, pos, n)});
      break;
    }
    if (fitted == pos) {
      const std::size_t wordEnd = TrimEnd(text, pos, NextOpportunity(text, pos));
      const std::size_t cut = FitCharacters(pos, std::max(wordEnd, pos + 1), maxWidth, width);
      lines.push_back({pos, cut});
      pos = cut;
      while (pos < n && IsBreakSpace(text[pos])) ++pos;
      continue;
    }
    lines.push_back({pos, TrimEnd(text, pos, fitted)});
    pos = fitted;
  }
  return lines;
}

}  // namespace ink
