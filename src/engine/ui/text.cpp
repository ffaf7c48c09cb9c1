/*
 * Resolves which language and alignment a text is drawn with. The language hook is one static
 * function shared by all texts.
 */
#include "engine/ui/text.h"

#include "engine/text/shaping.h"

namespace ink {

namespace {
Text::LanguageHook& Hook() {
  static Text::LanguageHook hook;
  return hook;
}
}  // namespace

void Text::SetLanguageHook(LanguageHook hook) { Hook() = std::move(hook); }

std::string Text::FontLanguage() const {
  if (!language.empty()) return language;
  if (const auto& hook = Hook()) {
    std::string answer = hook(*this);
    if (!answer.empty()) return answer;
  }
  return "English";
}

TextAlignment Text::DisplayAlignment() const {
  if (!ContainsRightToLeft(text)) return alignment;
  const int a = static_cast<int>(alignment);
  const int column = a % 3, row = a / 3;
  // Mirrors the column and keeps the row: MiddleRight, 5, has column 2 and row 1, so it becomes 3,
  // MiddleLeft.
  return static_cast<TextAlignment>(row * 3 + (2 - column));
}

}  // namespace ink
