/*
 * These tests check how ParseRichText splits marked-up text into visible characters and their
 * styles. Known, well-formed tags vanish from the text and change the style of what follows;
 * anything else stays as literal characters. Each visible character has an index into a list of
 * distinct styles, which the second test follows.
 */
#include "engine/text/rich_text.h"

#include <gtest/gtest.h>

#include "engine/text/utf8.h"

namespace ink {
namespace {

TEST(RichText, KnownTagsStyleAndEverythingElseStaysText) {
  struct Case { const char* source; const char* visible; };
  const Case cases[] = {
      {"<b>Bold</b> move", "Bold move"},
      {"<color=#FF8000>Gold</color>: 50", "Gold: 50"},
      {"<COLOR=\"#ff800080\">x</COLOR>", "x"},
      {"<size=48>BIG</size>", "BIG"},
      {"<i>italic</i>", "<i>italic</i>"},                 // unknown tag
      {"</b>closes nothing", "</b>closes nothing"},
      {"<color=red>x</color>", "<color=red>x</color>"},   // names are not colours here
      {"<size=0>x</size>", "<size=0>x</size>"},
      {"<size=12px>x", "<size=12px>x"},
      {"a < b > c", "a < b > c"},
      {"<b>never closed", "never closed"},
      {"<<b>x</b>", "<x"},
  };
  for (const Case& c : cases) EXPECT_EQ(utf8::Encode(ParseRichText(utf8::Decode(c.source)).text), c.visible) << c.source;
}

TEST(RichText, NestedTagsCombineAndCloseIndependently) {
  // Tags may close out of order. "d" is bold, red and 20 pixels; </b> then ends only the bold, so
  // "e" stays red at 20, "f" keeps just the size, and "g" is plain again.
  const StyledText t = ParseRichText(utf8::Decode("a<b>b<color=#FF0000>c<size=20>d</b>e</color>f</size>g"));
  ASSERT_EQ(utf8::Encode(t.text), "abcdefg");
  auto style = [&](std::size_t i) { return t.styles[t.styleOf[i]]; };
  EXPECT_EQ(style(0), SpanStyle{});
  EXPECT_TRUE(style(1).bold);
  EXPECT_TRUE(style(2).bold && style(2).color == Color(1, 0, 0));
  EXPECT_TRUE(style(3).bold && style(3).pixelSize == 20);
  EXPECT_TRUE(!style(4).bold && style(4).color && style(4).pixelSize == 20);
  EXPECT_TRUE(!style(5).color && style(5).pixelSize == 20);
  EXPECT_EQ(style(6), SpanStyle{});
  EXPECT_EQ(t.styleOf[0], t.styleOf[6]) << "equal looks share one style";

  const StyledText alpha = ParseRichText(utf8::Decode("<color=#00000080>x"));
  // The last two hex digits are the alpha: 0x80 is 128, so 128 / 255 is about 0.502.
  EXPECT_NEAR(alpha.styles[alpha.styleOf[0]].color->a, 128 / 255.0f, 1e-4);
}

}  // namespace
}  // namespace ink
