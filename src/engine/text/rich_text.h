#pragma once
// Styled text: the characters of a text and which look each one has. Rich text fields read the
// tags translators use: <color=#RRGGBB> (or #RRGGBBAA), <b>, <size=N> (N in pixels), each with its
// closing tag. A tag that is unknown, malformed or closes nothing is kept as text; a tag left
// open lasts to the end of the text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace ink {

struct SpanStyle {
  std::optional<Color> color;  // none: the field's colour
  bool bold = false;
  int pixelSize = 0;           // 0: the field's size
  bool operator==(const SpanStyle&) const = default;
};

struct StyledText {
  std::u32string text;
  std::vector<std::uint16_t> styleOf;  // per character, an index into styles
  std::vector<SpanStyle> styles;       // styles[0] is the field's own look
};

StyledText PlainText(std::u32string_view text);
StyledText ParseRichText(std::u32string_view text);

}  // namespace ink
