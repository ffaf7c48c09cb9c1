/*
 * LayoutText decodes the text to UTF-32, finds a font for each style and then works paragraph by
 * paragraph: MakeParagraph shapes the characters, BreakLines cuts them into ranges in logical
 * order, and MakeLine puts one range into display order and splits it into same-styled runs.
 * Characters and their style numbers sit in parallel arrays, so every step up to MakeLine must
 * keep their lengths equal. Lines are stacked as they are made; horizontal alignment comes last
 * because it needs the widest line.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/text/line_break.h"
#include "engine/text/rich_text.h"
#include "engine/text/shaping.h"
#include "engine/text/utf8.h"

namespace ink {
namespace {

constexpr char32_t kLigatureFill = 0xFEFF;  // placeholder FriBidi leaves beside a ligature

// The font of each style of a text, looked up once per layout.
class Fonts {
 public:
  // Adds one font per style, null included, so a style number indexes fonts_ directly. A span size
  // of 0 takes the style's own size: 32 at scale 0.75 gives 24 pixels, and no size falls below 1.
  Fonts(FontRegistry& registry, const TextStyle& style, const StyledText& text) {
    for (const SpanStyle& span : text.styles) {
      const int size = span.pixelSize > 0 ? span.pixelSize : style.pixelSize;
      const int pixels = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * style.scale)));
      fonts_.push_back(registry.Get(style.language, style.kind, pixels, span.bold));
    }
  }
  TTF_Font* For(std::uint16_t style) const { return fonts_[style]; }
  // LayoutText stops when this is false, so the later steps use For() without checking for null.
  bool Complete() const { return std::all_of(fonts_.begin(), fonts_.end(), [](TTF_Font* f) { return f; }); }

 private:
  std::vector<TTF_Font*> fonts_;
};

float Width(TTF_Font* font, const std::string& utf8) {
  int w = 0, h = 0;
  if (utf8.empty() || TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0) return 0;
  return static_cast<float>(w);
}

// A paragraph of styled text in shaped, logical order, ready for breaking and reordering.
struct Paragraph {
  std::u32string chars;
  std::vector<std::uint16_t> styleOf;
  std::unique_ptr<BidiParagraph> bidi;  // null when the paragraph needs no reordering

  // Sum of the widths of the same-styled pieces of [begin, end), taken in logical order.
  float RangeWidth(const Fonts& fonts, std::size_t begin, std::size_t end) const {
    // Each piece is measured as a whole string, so kerning inside it counts. A change of style
    // ends the piece because the font may change with it.
    float total = 0;
    std::size_t i = begin;
    while (i < end) {
      std::size_t j = i;
      std::string piece;
      while (j < end && styleOf[j] == styleOf[i]) {
        if (chars[j] != kLigatureFill) utf8::Append(piece, chars[j]);
        ++j;
      }
      total += Width(fonts.For(styleOf[i]), piece);
      i = j;
    }
    return total;
  }
};

// Replaces characters rather than removing them, so chars and styleOf stay the same length.
Paragraph MakeParagraph(const StyledText& text, std::size_t begin, std::size_t end, TextDirection direction) {
  Paragraph p;
  p.chars.assign(text.text, begin, end - begin);
  p.styleOf.assign(text.styleOf.begin() + static_cast<std::ptrdiff_t>(begin),
                   text.styleOf.begin() + static_cast<std::ptrdiff_t>(end));
  for (char32_t& c : p.chars)
    if (c == U'\t') c = U' ';
  // Paragraphs are split at the line feed, so a CR LF ending leaves its carriage return here as
  // the last character.
  if (!p.chars.empty() && p.chars.back() == U'\r') p.chars.back() = U' ';
  const bool reorder = direction == TextDirection::RightToLeft ||
                       (direction == TextDirection::Auto && NeedsRightToLeftShaping(p.chars));
  if (reorder) {
    // Built from the unshaped characters, before they are overwritten below, and kept because
    // MakeLine asks it for the order of each line.
    p.bidi = std::make_unique<BidiParagraph>(
        p.chars, direction == TextDirection::RightToLeft ? BaseDirection::RightToLeft : BaseDirection::Auto);
    p.chars = p.bidi->Shaped();  // one shaped character per logical one, so styleOf still fits
  }
  return p;
}

TextLine MakeLine(const Paragraph& p, LineRange range, const Fonts& fonts, const StyledText& text, float lineSpacing) {
  // Holds indices into the paragraph, not offsets within the line.
  std::vector<std::size_t> order;
  if (p.bidi) {
    order = p.bidi->VisualOrder(range.begin, range.end);
  } else {
    for (std::size_t i = range.begin; i < range.end; ++i) order.push_back(i);
  }

  TextLine line;
  // A line without characters still needs a height, so it borrows the font of the paragraph's
  // first character, or of style 0 when the paragraph is empty.
  TTF_Font* tallest = fonts.For(range.begin < range.end ? p.styleOf[range.begin] : (p.styleOf.empty() ? 0 : p.styleOf[0]));
  // The inner loop advances k at least once, since the style is read from order[k] itself. A style
  // that comes back after another one starts a new run.
  for (std::size_t k = 0; k < order.size();) {
    const std::uint16_t style = p.styleOf[order[k]];
    TextRun run;
    run.font = fonts.For(style);
    run.color = text.styles[style].color;
    while (k < order.size() && p.styleOf[order[k]] == style) {
      if (p.chars[order[k]] != kLigatureFill) utf8::Append(run.utf8, p.chars[order[k]]);
      ++k;
    }
    // Runs abut: widths of 40 and 25 give x = 0 and 40, and a line width of 65.
    run.x = line.width;
    run.width = Width(run.font, run.utf8);
    line.width += run.width;
    if (TTF_FontLineSkip(run.font) > TTF_FontLineSkip(tallest)) tallest = run.font;
    line.ascent = std::max(line.ascent, static_cast<float>(TTF_FontAscent(run.font)));
    line.runs.push_back(std::move(run));
  }
  // Matters for an empty line, where the loop above set no ascent.
  line.ascent = std::max(line.ascent, static_cast<float>(TTF_FontAscent(tallest)));
  // Rounded so that line tops stay on whole pixels: a skip of 37 at spacing 1.25 gives 46, not
  // 46.25.
  line.height = std::round(static_cast<float>(TTF_FontLineSkip(tallest)) * lineSpacing);
  return line;
}

}  // namespace

std::string TextLine::Text() const {
  std::string s;
  for (const TextRun& run : runs) s += run.utf8;
  return s;
}

TextLayout LayoutText(FontRegistry& registry, std::string_view utf8, const TextStyle& style, float maxWidth) {
  TextLayout layout;
  const std::u32string decoded = utf8::Decode(utf8);
  const StyledText text = style.kind == FontKind::Rich ? ParseRichText(decoded) : PlainText(decoded);
  const Fonts fonts(registry, style, text);
  if (!fonts.Complete() || text.text.empty()) return layout;
  layout.hasColorTags = std::any_of(text.styles.begin(), text.styles.end(), [](const SpanStyle& s) { return s.color.has_value(); });

  const float wrapWidth = style.wrap && style.direction != TextDirection::Visual ? maxWidth : 0;
  std::size_t start = 0;
  // The <= hands over an empty last paragraph after a final newline: "a\n" gives the ranges [0, 1)
  // and [2, 2).
  while (start <= text.text.size()) {
    std::size_t end = text.text.find(U'\n', start);
    if (end == std::u32string::npos) end = text.text.size();
    const Paragraph p = MakeParagraph(text, start, end, style.direction);
    const RangeWidth width = [&](std::size_t b, std::size_t e) { return p.RangeWidth(fonts, b, e); };
    for (const LineRange& range : BreakLines(p.chars, wrapWidth, width)) {
      TextLine line = MakeLine(p, range, fonts, text, style.lineSpacing);
      line.top = layout.height;
      layout.height += line.height;
      layout.width = std::max(layout.width, line.width);
      layout.lines.push_back(std::move(line));
    }
    start = end + 1;
  }

  const float alignment = style.horizontal == HorizontalAlign::Left ? 0.0f
                          : style.horizontal == HorizontalAlign::Center ? 0.5f : 1.0f;
  for (TextLine& line : layout.lines) {
    // Rounded to keep runs on whole pixels: a centred line of 60 in a block of 101 moves by 21,
    // not 20.5.
    const float offset = std::round((layout.width - line.width) * alignment);
    for (TextRun& run : line.runs) run.x += offset;
  }
  return layout;
}

// Rounds the size as Fonts does, so both ask for the same pixel size. Tags are not parsed but
// measured as ordinary characters, and a missing font gives 0.
float MeasureLineWidth(FontRegistry& registry, std::string_view utf8, const TextStyle& style) {
  const int pixels = std::max(1, static_cast<int>(std::lround(static_cast<float>(style.pixelSize) * style.scale)));
  TTF_Font* font = registry.Get(style.language, style.kind, pixels);
  return font ? Width(font, std::string(utf8)) : 0;
}

}  // namespace ink
