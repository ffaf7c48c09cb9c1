/*
 * Turns marked-up text into characters that each carry a style index. ParseRichText walks the text
 * once, gives what lies between '<' and '>' to ParseTag and lets a Styler apply the result;
 * whatever either of them refuses is appended as ordinary characters. The Styler tracks the open
 * tags and writes straight into the StyledText. PlainText builds the same structure without
 * looking for tags.
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <charconv>

namespace ink {
namespace {

// Measured from '<' to '>', which leaves at most 39 characters between them; anything longer stays
// text.
constexpr std::size_t kLongestTag = 40;
constexpr int kLargestSize = 512;

struct Tag {
  enum Kind { Color, Bold, Size } kind;
  bool closing = false;
  ink::Color color;
  int size = 0;
};

int HexDigit(char32_t c) {
  if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
  if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a' + 10);
  if (c >= U'A' && c <= U'F') return static_cast<int>(c - U'A' + 10);
  return -1;
}

// Matching quotes around the value are optional. Alpha stays 1 in the short form: #FF8000 takes
// the loop through three channels and gives 1, 128 / 255 = 0.502, 0 and alpha 1.
std::optional<Color> ParseHexColor(std::u32string_view s) {
  if (s.size() >= 2 && (s.front() == U'"' || s.front() == U'\'') && s.back() == s.front()) s = s.substr(1, s.size() - 2);
  if (s.empty() || s.front() != U'#' || (s.size() != 7 && s.size() != 9)) return std::nullopt;
  float channel[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i) {
    const int hi = HexDigit(s[1 + i * 2]), lo = HexDigit(s[2 + i * 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    channel[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return Color(channel[0], channel[1], channel[2], channel[3]);
}

// std::from_chars has to consume the whole value, so 24px fails, as does a leading space. A number
// too big for int fails through error; 0 and 513 fail the range check.
std::optional<int> ParseSize(std::u32string_view s) {
  if (s.size() >= 2 && (s.front() == U'"' || s.front() == U'\'') && s.back() == s.front()) s = s.substr(1, s.size() - 2);
  std::string ascii;
  for (char32_t c : s) {
    if (c > 0x7F) return std::nullopt;
    ascii.push_back(static_cast<char>(c));
  }
  int value = 0;
  auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
  if (error != std::errc() || end != ascii.data() + ascii.size() || value < 1 || value > kLargestSize) return std::nullopt;
  return value;
}

std::u32string Lower(std::u32string_view s) {
  std::u32string out(s);
  for (char32_t& c : out)
    if (c >= U'A' && c <= U'Z') c = c - U'A' + U'a';
  return out;
}

// `body` is what lies between '<' and '>'.
std::optional<Tag> ParseTag(std::u32string_view body) {
  Tag tag{Tag::Bold};
  if (!body.empty() && body.front() == U'/') {
    tag.closing = true;
    body.remove_prefix(1);
  }
  // Without '=' the search gives npos, and substr(0, npos) takes the whole body as the name.
  // hasValue tells an empty value from no value, so a bold tag with a bare '=' is refused.
  const std::size_t equals = body.find(U'=');
  const std::u32string name = Lower(body.substr(0, equals));
  const std::u32string_view value = equals == std::u32string_view::npos ? std::u32string_view{} : body.substr(equals + 1);
  const bool hasValue = equals != std::u32string_view::npos;
  if (tag.closing && hasValue) return std::nullopt;

  if (name == U"b") {
    if (hasValue) return std::nullopt;
    tag.kind = Tag::Bold;
  } else if (name == U"color") {
    tag.kind = Tag::Color;
    if (!tag.closing) {
      auto color = ParseHexColor(value);
      if (!color) return std::nullopt;
      tag.color = *color;
    }
  } else if (name == U"size") {
    tag.kind = Tag::Size;
    if (!tag.closing) {
      auto size = ParseSize(value);
      if (!size) return std::nullopt;
      tag.size = *size;
    }
  } else {
    return std::nullopt;
  }
  return tag;
}

// Each kind of tag has its own state, so tags may overlap without nesting: open bold, open colour,
// close bold, and the colour stays on. Bold is a counter that needs as many closings as openings;
// colours and sizes are stacks, so closing one brings back the one around it.
class Styler {
 public:
  explicit Styler(StyledText& out) : out_(out) { out_.styles.push_back({}); }

  // False when a closing tag closes nothing: the caller keeps it as text.
  bool Apply(const Tag& tag) {
    switch (tag.kind) {
      case Tag::Bold:
        if (tag.closing && bold_ == 0) return false;
        bold_ += tag.closing ? -1 : 1;
        break;
      case Tag::Color:
        if (tag.closing && colors_.empty()) return false;
        if (tag.closing) colors_.pop_back(); else colors_.push_back(tag.color);
        break;
      case Tag::Size:
        if (tag.closing && sizes_.empty()) return false;
        if (tag.closing) sizes_.pop_back(); else sizes_.push_back(tag.size);
        break;
    }
    // Worked out once per applied tag, so Append only has to copy an index.
    current_ = Current();
    return true;
  }

  void Append(char32_t c) {
    out_.text.push_back(c);
    out_.styleOf.push_back(current_);
  }

 private:
  std::uint16_t Current() {
    SpanStyle style;
    if (!colors_.empty()) style.color = colors_.back();
    style.bold = bold_ > 0;
    if (!sizes_.empty()) style.pixelSize = sizes_.back();
    // Equal looks share an index: once the only open tag is closed, the style equals styles[0]
    // again and the text goes back to index 0.
    auto it = std::find(out_.styles.begin(), out_.styles.end(), style);
    if (it != out_.styles.end()) return static_cast<std::uint16_t>(it - out_.styles.begin());
    out_.styles.push_back(style);
    return static_cast<std::uint16_t>(out_.styles.size() - 1);
  }

  StyledText& out_;
  int bold_ = 0;
  std::vector<Color> colors_;
  std::vector<int> sizes_;
  std::uint16_t current_ = 0;
};

}  // namespace

StyledText PlainText(std::u32string_view text) {
  StyledText out;
  out.text.assign(text);
  out.styleOf.assign(text.size(), 0);
  out.styles.push_back({});
  return out;
}

StyledText ParseRichText(std::u32string_view text) {
  StyledText out;
  Styler styler(out);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == U'<') {
      // Stopping at a second '<' too keeps a stray one from swallowing a real tag: in "a < b"
      // followed by a tag, the first '<' becomes text and the tag is still read.
      const std::size_t close = text.find_first_of(U"<>", i + 1);
      if (close != std::u32string_view::npos && text[close] == U'>' && close - i <= kLongestTag) {
        const auto tag = ParseTag(text.substr(i + 1, close - i - 1));
        if (tag && styler.Apply(*tag)) {
          i = close;
          continue;
        }
      }
    }
    styler.Append(text[i]);
  }
  return out;
}

}  // namespace ink
