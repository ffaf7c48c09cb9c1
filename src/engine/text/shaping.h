#pragma once
// Right-to-left text through FriBidi: Arabic letters are joined into their contextual
// presentation forms (U+FB50..U+FEFF) and each line is reordered for left-to-right display, so
// SDL_ttf (which does no bidi) draws it correctly. Numbers keep their reading order.
// Lines must be broken BEFORE reordering: reordering a whole paragraph and then wrapping it puts
// the end of the sentence on the first line.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ink {

enum class BaseDirection {
  Auto,         // from the first strong letter; left to right when there is none
  RightToLeft,  // for a right-to-left interface: a leading Latin word still sits on the right
};

// One paragraph (no '\n') after the bidirectional algorithm and Arabic joining.
class BidiParagraph {
 public:
  explicit BidiParagraph(std::u32string_view logical, BaseDirection base = BaseDirection::Auto);

  // Joined contextual forms, still in logical order: measure and break lines on this text.
  const std::u32string& Shaped() const { return shaped_; }
  bool RightToLeft() const;
  // Logical indices of the line Shaped()[begin, end) in display order, left to right. The
  // placeholders a lam-alef ligature leaves behind are dropped.
  std::vector<std::size_t> VisualOrder(std::size_t begin, std::size_t end) const;
  // The line's code points in display order.
  std::u32string VisualLine(std::size_t begin, std::size_t end) const;

 private:
  std::u32string shaped_;
  std::vector<std::uint32_t> types_;
  std::vector<signed char> levels_;
  std::uint32_t baseDirection_ = 0;
};

// True when the text has a strong right-to-left letter (Arabic or Hebrew, shaped or not).
bool ContainsRightToLeft(std::string_view utf8);
// True when the text has right-to-left letters still in logical order, i.e. it needs
// ShapeRightToLeft. Arabic that went through ShapeRightToLeft reads false.
bool NeedsRightToLeftShaping(std::u32string_view text);

// Shapes and reorders every line ('\n' separated) with a right-to-left base direction.
std::string ShapeRightToLeft(std::string_view utf8);

// Width in pixels of shaped UTF-8 text (for example a font's measure).
using TextWidth = std::function<float(std::string_view utf8)>;
// Shapes, wraps each paragraph at maxWidth pixels (greedy, in logical order), then reorders each
// line. Returns the display lines top to bottom; '\n' starts a new paragraph.
std::vector<std::string> ShapeRightToLeftLines(std::string_view utf8, float maxWidth, const TextWidth& width);

}  // namespace ink
