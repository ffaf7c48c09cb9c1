#pragma once
// LanguageGame: one language the player can choose: its system-language number (also the value
// kept in the preference store), its column in the translation sheet, and the font-table languages
// whose fonts its rich and plain text fields use.
#include <string>
#include <vector>

#include "engine/object/fields.h"
#include "localization/system_language.h"

namespace inkfront {

struct LanguageGame {
  static void Describe(ink::FieldList<LanguageGame>& f) {
    f.Field("SystemLanguage", &LanguageGame::SystemLanguage)
        .Field("MainId", &LanguageGame::MainId)
        .Field("FontAsset", &LanguageGame::FontAsset)
        .Field("Font", &LanguageGame::Font);
  }

  int SystemLanguage = inkfront::SystemLanguage::English;
  std::string MainId = "English";
  std::string FontAsset = "English";  // rich text fields
  std::string Font = "English";       // plain text fields

  bool operator==(const LanguageGame&) const = default;
};

// The shipped languages: English, Russian, Spanish, Portuguese, German, French, Turkish, Arabic,
// Chinese and Japanese. Latin-script languages use the English fonts.
std::vector<LanguageGame> ShippedLanguages();

}  // namespace inkfront
