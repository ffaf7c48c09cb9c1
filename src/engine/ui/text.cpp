#include "engine/ui/text.h"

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

}  // namespace ink
