#pragma once
// Lays text out in lines of font runs: rich tags, right-to-left shaping (lines are broken in
// logical order, then reordered), word wrapping and alignment. Units are renderer pixels.
#include <SDL_ttf.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/text/fonts.h"

namespace ink {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

enum class TextDirection {
  Auto,         // shape and reorder paragraphs that hold right-to-left letters in logical order
  RightToLeft,  // a right-to-left interface: every paragraph has a right-to-left base direction
  Visual,       // already in display order (e.g. ShapeRightToLeft's output): drawn as is. Such
                // text must already be broken into lines, wrapping it again would scramble it.
};

struct TextStyle {
  std::string language = "English";
  FontKind kind = FontKind::Plain;  // Rich also reads <color>, <b> and <size> tags
  int pixelSize = 32;               // em size in pixels before `scale`
  float scale = 1;                  // multiplies every size; text is rasterised at the result
  Color color = Color::White();     // straight alpha
  HorizontalAlign horizontal = HorizontalAlign::Left;
  VerticalAlign vertical = VerticalAlign::Top;
  bool wrap = true;                 // break lines at the rectangle's width
  float lineSpacing = 1;            // multiple of the font's line height
  TextDirection direction = TextDirection::Auto;
};

struct TextRun {
  std::string utf8;             // display order
  TTF_Font* font = nullptr;
  std::optional<Color> color;   // from a <color> tag
  float x = 0;                  // left edge within the block
  float width = 0;
};

struct TextLine {
  std::vector<TextRun> runs;
  float top = 0;       // within the block
  float ascent = 0;    // the baseline is at top + ascent
  float width = 0;
  float height = 0;
  std::string Text() const;  // the runs joined, display order
};

struct TextLayout {
  std::vector<TextLine> lines;
  float width = 0;    // widest line
  float height = 0;   // sum of the line heights
  bool hasColorTags = false;
};

// maxWidth <= 0 (or style.wrap false) keeps each paragraph on one line. Lines are aligned
// horizontally within the widest line, so aligning the block aligns every line.
TextLayout LayoutText(FontRegistry& fonts, std::string_view utf8, const TextStyle& style, float maxWidth);

// The width of one line of text in a style's regular font: a measure for ShapeRightToLeftLines.
float MeasureLineWidth(FontRegistry& fonts, std::string_view utf8, const TextStyle& style);

}  // namespace ink
