#include "engine/text/line_break.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/text/utf8.h"

namespace ink {
namespace {

// Every character one pixel wide.
std::vector<std::u32string> Break(std::u32string_view text, float width) {
  std::vector<std::u32string> lines;
  for (LineRange r : BreakLines(text, width, [](std::size_t b, std::size_t e) { return static_cast<float>(e - b); }))
    lines.emplace_back(text.substr(r.begin, r.end - r.begin));
  return lines;
}

TEST(LineBreak, BreaksAtSpacesBetweenIdeographsAndInsideOverlongWords) {
  struct Case { std::u32string text; float width; std::vector<std::u32string> lines; };
  const Case cases[] = {
      {U"one two three", 7, {U"one two", U"three"}},
      {U"one   two", 4, {U"one", U"two"}},                      // break spaces belong to no line
      {U"one two", 100, {U"one two"}},
      {U"one two", 0, {U"one two"}},                           // no wrapping
      {U"", 5, {U""}},
      {U"abcdefghij", 4, {U"abcd", U"efgh", U"ij"}},           // a word longer than the line
      {U"ab abcdefgh", 4, {U"ab", U"abcd", U"efgh"}},
      {U"欢迎来到战场", 4, {U"欢迎来到", U"战场"}},              // Chinese: no spaces needed
      {U"敌人来了。快跑", 4, {U"敌人来", U"了。快跑"}},          // "。" never starts a line
      {U"「戦闘」開始", 3, {U"「戦", U"闘」開", U"始"}},          // "「" never ends a line, "」" never starts one
      {U"得分100分", 4, {U"得分", U"100分"}},                   // numbers stay whole
  };
  for (const Case& c : cases) EXPECT_EQ(Break(c.text, c.width), c.lines) << utf8::Encode(c.text);
}

}  // namespace
}  // namespace ink
