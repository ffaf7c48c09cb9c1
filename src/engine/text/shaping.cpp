/*
 * Prepares right-to-left text for a renderer that draws code points from left to right.
 * BidiParagraph does the work for one paragraph: its constructor finds embedding levels and joins
 * Arabic letters, and VisualOrder then reorders one line at a time. ShapeRightToLeft treats each
 * paragraph as a single line, while ShapeRightToLeftLines runs BreakLines on the shaped, still
 * logical text before reordering. Shaped text, types and levels share the same indices throughout.
 */
#include "engine/text/shaping.h"

#include <fribidi.h>

#include <numeric>

#include "engine/text/line_break.h"
#include "engine/text/utf8.h"

namespace ink {
namespace {

// Hebrew and Arabic presentation forms. NeedsRightToLeftShaping takes letters in these ranges as
// shaped already.
bool IsPresentationForm(char32_t c) { return (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF); }

bool IsStrongRightToLeft(char32_t c) {
  const FriBidiCharType type = fribidi_get_bidi_type(static_cast<FriBidiChar>(c));
  return type == FRIBIDI_TYPE_RTL || type == FRIBIDI_TYPE_AL;
}

// The loop runs one step past the end so that the last paragraph is closed too: "a\n" gives "a"
// and an empty one, and empty text gives one empty paragraph. The results are views, so the text
// must outlive them.
std::vector<std::u32string_view> SplitParagraphs(std::u32string_view text) {
  std::vector<std::u32string_view> out;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == U'\n') {
      std::u32string_view p = text.substr(start, i - start);
      if (!p.empty() && p.back() == U'\r') p.remove_suffix(1);
      out.push_back(p);
      start = i + 1;
    }
  }
  return out;
}

}  // namespace

BidiParagraph::BidiParagraph(std::u32string_view logical, BaseDirection base) {
  const auto n = static_cast<FriBidiStrIndex>(logical.size());
  std::vector<FriBidiChar> chars(logical.begin(), logical.end());
  types_.resize(logical.size());
  levels_.resize(logical.size());
  std::vector<FriBidiBracketType> brackets(logical.size());
  std::vector<FriBidiJoiningType> joining(logical.size());

  // Passed by address below: FriBidi replaces FRIBIDI_PAR_ON with the direction it finds, and the
  // result becomes baseDirection_.
  FriBidiParType direction = base == BaseDirection::RightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_ON;
  fribidi_get_bidi_types(chars.data(), n, types_.data());
  fribidi_get_bracket_types(chars.data(), n, types_.data(), brackets.data());
  if (fribidi_get_par_embedding_levels_ex(types_.data(), brackets.data(), n, &direction, levels_.data()) == 0) {
    // Only an allocation failure gets here: show the text unshaped rather than nothing.
    shaped_.assign(logical);
    // Level 0 throughout with a left-to-right base makes VisualOrder return the logical order.
    std::fill(levels_.begin(), levels_.end(), 0);
    baseDirection_ = FRIBIDI_PAR_LTR;
    return;
  }
  fribidi_get_joining_types(chars.data(), n, joining.data());
  fribidi_join_arabic(types_.data(), n, levels_.data(), joining.data());
  // Works in place and keeps the length: a lam-alef pair becomes one ligature plus a
  // FRIBIDI_CHAR_FILL placeholder. That is why indices into shaped_ still fit types_ and levels_.
  // The joining types must have been through fribidi_join_arabic first, since they select each
  // letter's form.
  fribidi_shape(FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC, levels_.data(), n, joining.data(), chars.data());
  // The hamza never joins, so it keeps its base code; its isolated form says the text is shaped
  // already, and a shaped line is then never reordered a second time.
  for (FriBidiChar& c : chars)
    if (c == 0x0621) c = 0xFE80;
  shaped_.assign(chars.begin(), chars.end());
  baseDirection_ = direction;
}

bool BidiParagraph::RightToLeft() const { return FRIBIDI_IS_RTL(baseDirection_); }

std::vector<std::size_t> BidiParagraph::VisualOrder(std::size_t begin, std::size_t end) const {
  // A range beyond the text is cut to it, so a bad range gives a shorter or empty line.
  end = std::min(end, shaped_.size());
  begin = std::min(begin, end);
  const auto length = static_cast<FriBidiStrIndex>(end - begin);
  // fribidi_reorder_line rewrites the levels of trailing spaces: work on a copy.
  std::vector<FriBidiLevel> levels(levels_.begin(), levels_.end());
  // The map covers the whole paragraph because FriBidi permutes the entries from begin onwards in
  // place. For three right-to-left letters at 4, 5 and 6, these entries become 6, 5, 4.
  std::vector<FriBidiStrIndex> map(shaped_.size());
  std::iota(map.begin(), map.end(), 0);
  if (fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT, types_.data(), length, static_cast<FriBidiStrIndex>(begin),
                           baseDirection_, levels.data(), nullptr, map.data()) == 0) {
    std::iota(map.begin(), map.end(), 0);  // out of memory: logical order beats no text
  }
  std::vector<std::size_t> order;
  order.reserve(end - begin);
  for (std::size_t i = begin; i < end; ++i) {
    const auto logical = static_cast<std::size_t>(map[i]);
    if (shaped_[logical] != FRIBIDI_CHAR_FILL) order.push_back(logical);
  }
  return order;
}

std::u32string BidiParagraph::VisualLine(std::size_t begin, std::size_t end) const {
  std::u32string line;
  for (std::size_t i : VisualOrder(begin, end)) line.push_back(shaped_[i]);
  return line;
}

bool ContainsRightToLeft(std::string_view utf8) {
  for (char32_t c : utf8::Decode(utf8))
    if (IsStrongRightToLeft(c)) return true;
  return false;
}

bool NeedsRightToLeftShaping(std::u32string_view text) {
  for (char32_t c : text)
    if (!IsPresentationForm(c) && IsStrongRightToLeft(c)) return true;
  return false;
}

std::string ShapeRightToLeft(std::string_view utf8) {
  std::string out;
  bool first = true;
  // Kept in a named variable because the paragraphs are views into it.
  const std::u32string text = utf8::Decode(utf8);
  for (std::u32string_view p : SplitParagraphs(text)) {
    if (!first) out.push_back('\n');
    first = false;
    const BidiParagraph paragraph(p, BaseDirection::RightToLeft);
    out += utf8::Encode(paragraph.VisualLine(0, p.size()));
  }
  return out;
}

std::vector<std::string> ShapeRightToLeftLines(std::string_view utf8, float maxWidth, const TextWidth& width) {
  std::vector<std::string> lines;
  const std::u32string text = utf8::Decode(utf8);
  for (std::u32string_view p : SplitParagraphs(text)) {
    const BidiParagraph paragraph(p, BaseDirection::RightToLeft);
    const std::u32string& shaped = paragraph.Shaped();
    // Measures without the placeholders, as VisualOrder drops them too; otherwise a line with
    // ligatures could measure wider than it is drawn.
    const RangeWidth rangeWidth = [&](std::size_t begin, std::size_t end) {
      std::u32string part;
      for (std::size_t i = begin; i < end; ++i)
        if (shaped[i] != FRIBIDI_CHAR_FILL) part.push_back(shaped[i]);
      return width(utf8::Encode(part));
    };
    for (const LineRange& line : BreakLines(shaped, maxWidth, rangeWidth))
      lines.push_back(utf8::Encode(paragraph.VisualLine(line.begin, line.end)));
  }
  return lines;
}

}  // namespace ink
