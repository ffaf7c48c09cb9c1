#pragma once
// Text: a text field drawn inside the object's rectangle. fontSize is in reference pixels (scaled
// with the canvas); wrap breaks lines at the rectangle's width; rich reads <color>, <b> and <size>
// tags. The font comes from the text's language: `language` when set, else what the language hook
// answers (the localization sets the hook), else "English".
#include <functional>
#include <string>

#include "engine/base/enum_traits.h"
#include "engine/object/registry.h"
#include "engine/ui/graphic.h"

namespace ink {

enum class TextAlignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

template <>
struct EnumTraits<TextAlignment> {
  static constexpr std::array<std::pair<TextAlignment, std::string_view>, 9> values{{
      {TextAlignment::UpperLeft, "UpperLeft"},
      {TextAlignment::UpperCenter, "UpperCenter"},
      {TextAlignment::UpperRight, "UpperRight"},
      {TextAlignment::MiddleLeft, "MiddleLeft"},
      {TextAlignment::MiddleCenter, "MiddleCenter"},
      {TextAlignment::MiddleRight, "MiddleRight"},
      {TextAlignment::LowerLeft, "LowerLeft"},
      {TextAlignment::LowerCenter, "LowerCenter"},
      {TextAlignment::LowerRight, "LowerRight"},
  }};
};

class Text : public Graphic {
 public:
  static void Describe(TypeBuilder<Text>& t) {
    t.Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("color", &Text::color)
        .Field("alignment", &Text::alignment)
        .Field("wrap", &Text::wrap)
        .Field("shrinkToFit", &Text::shrinkToFit)
        .Field("rich", &Text::rich)
        .Field("language", &Text::language)
        .Field("raycastTarget", &Text::raycastTarget);
  }

  std::string text;    // UTF-8, logical order
  int fontSize = 32;   // reference pixels
  TextAlignment alignment = TextAlignment::UpperLeft;
  bool wrap = true;
  // A text that does not wrap is drawn smaller, never larger, when its widest line would overflow
  // the rectangle's width: for names whose length differs from language to language.
  bool shrinkToFit = false;
  bool rich = false;
  std::string language;  // empty: the hook's language

  // The language whose font this text uses.
  std::string FontLanguage() const;
  // The alignment it is drawn with: a line that reads right to left starts at the right, so a
  // left alignment becomes right (and right becomes left); centred stays centred.
  TextAlignment DisplayAlignment() const;

  // Answers the language for texts that name none; null restores "English".
  using LanguageHook = std::function<std::string(const Text&)>;
  static void SetLanguageHook(LanguageHook hook);
};

}  // namespace ink
