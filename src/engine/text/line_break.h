#pragma once
// Greedy line breaking of one paragraph (no '\n' inside). Lines break after spaces and between
// Chinese or Japanese characters (which have no spaces), never before closing punctuation or
// after opening punctuation; a word wider than the line is broken between characters.
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace ink {

// [begin, end) indexes into the paragraph. Spaces at a break belong to neither line.
struct LineRange {
  std::size_t begin = 0;
  std::size_t end = 0;
  bool operator==(const LineRange&) const = default;
};

// Width in pixels of paragraph[begin, end).
using RangeWidth = std::function<float(std::size_t begin, std::size_t end)>;

bool IsBreakSpace(char32_t c);
// Chinese, Japanese and full-width characters: a line may break before or after any of them.
bool IsIdeographic(char32_t c);

// maxWidth <= 0 turns wrapping off. An empty paragraph still gives one (empty) line.
std::vector<LineRange> BreakLines(std::u32string_view paragraph, float maxWidth, const RangeWidth& width);

}  // namespace ink
