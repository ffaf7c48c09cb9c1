#pragma once
// LocalizationService: the one translation service of the run. At creation it reads the sheet
// "localization" in "Sheets", chooses the language (the stored choice, else the device's language,
// else English), and survives scene changes; a copy that a later scene brings destroys itself.
// Every visible text is looked up through GetTextTranslation. While it lives, ink::Text fields that
// name no language draw with the current language's fonts.
//
// Arabic comes back from the lookup already joined and in display order (ink::ShapeRightToLeft,
// line by line); the UI drawer recognises such text and draws it as it is, so it is never shaped
// twice. Break long Arabic texts with explicit line breaks: the drawer does not re-wrap display
// order correctly.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/format.h"
#include "engine/object/component.h"
#include "engine/object/event.h"
#include "engine/object/registry.h"
#include "localization/language_game.h"
#include "localization/sheet_adapter.h"

namespace ink {
class Text;
}

namespace inkfront {

class LocalizationService : public ink::Component {
 public:
  static constexpr std::string_view ID_LOCALIZATION = "localization";  // the sheet and the preference key
  static constexpr std::string_view SHEETS_FOLDER = "Sheets";

  static void Describe(ink::TypeBuilder<LocalizationService>& t) {
    t.Field("languageGames", &LocalizationService::languageGames)
        .Field("isSave", &LocalizationService::isSave)
        .Field("useInspectorLanguage", &LocalizationService::useInspectorLanguage)
        .Field("DEFAULT_LANGUAGE", &LocalizationService::DEFAULT_LANGUAGE);
  }

  std::vector<LanguageGame> languageGames = ShippedLanguages();
  bool isSave = true;                 // remember the chosen language in the preference store
  bool useInspectorLanguage = false;  // start with DEFAULT_LANGUAGE, and do not store it at start
  LanguageGame DEFAULT_LANGUAGE;      // also the fallback for missing texts (English)

  // The service of the run, null before the first one is created and after it is destroyed.
  static LocalizationService* Instance();
  // The language in use; English until a service chooses one.
  static const LanguageGame& CurrentLanguage();
  // The sheet as read; empty until a service reads it (and when there is no sheet).
  static const LanguageTable& DictionaryLocalization();
  // Raised whenever the language is set (at start and by ChangeLanguage).
  static ink::Event<>& EventChangeLanguage();

  // The text of `localizationKey` in `systemLanguage` (none: the current language), with `args`
  // filled into "{0}", "{1}" ...; for Arabic, shaped for display. A missing or empty text logs
  // "Translation not found: KEY (LANGUAGE)." and falls back to DEFAULT_LANGUAGE's text, else the
  // key. Null, with "Language not found: ID" logged, when the sheet has no column for the language
  // (or the number names no language). Fields in `textTmp` (rich) and `text` (plain) take the
  // current language's fonts.
  static std::optional<std::string> GetTextTranslation(std::string_view localizationKey,
                                                       std::optional<int> systemLanguage = std::nullopt,
                                                       const std::vector<ink::Text*>& textTmp = {},
                                                       const std::vector<ink::Text*>& text = {},
                                                       std::span<const ink::FormatArg> args = {});
  // The current language's text with arguments, for the common call.
  template <class... Args>
  static std::optional<std::string> Translate(std::string_view localizationKey, const Args&... args) {
    const std::array<ink::FormatArg, sizeof...(Args)> list{ink::FormatArg(args)...};
    return GetTextTranslation(localizationKey, std::nullopt, {}, {}, list);
  }

  // A label and its value on one line ("Ammo: 30"): the current language's text of the key, a space
  // and `value`, composed in reading order before an Arabic line is shaped, so the number stays
  // where a reader expects it. The key itself when the sheet has no column for the language.
  static std::string TranslateWithValue(std::string_view localizationKey, std::string_view value,
                                        const std::vector<ink::Text*>& text = {});
  // The text in logical order, never shaped: for a line composed of several parts (a number
  // before its label, two translations) and then shaped once, whole, by ForDisplay.
  static std::optional<std::string> GetLogicalText(std::string_view localizationKey,
                                                   const std::vector<ink::Text*>& text = {},
                                                   std::span<const ink::FormatArg> args = {});
  // A composed logical line made ready to draw: joined and reordered when the current language is
  // Arabic, unchanged otherwise.
  static std::string ForDisplay(std::string_view logical);

  // For the language buttons. A number that names no language of the list changes nothing (logged)
  // and returns false.
  bool ChangeLanguage(int newLanguage);
  // The first language of the list with that number.
  const LanguageGame* FindLanguage(int systemLanguageValue) const;
  // The number of the first language whose MainId is `id`; none when there is none.
  std::optional<int> GetLanguageById(std::string_view id) const;

  void Awake() override;
  void OnDestroy() override;

 private:
  static std::optional<std::string> Compose(std::string_view localizationKey, std::optional<int> systemLanguage,
                                            const std::vector<ink::Text*>& textTmp,
                                            const std::vector<ink::Text*>& text,
                                            std::span<const ink::FormatArg> args, std::string_view value,
                                            bool shaped = true);
  void ChooseStartLanguage();
  void SaveLanguage();
};

}  // namespace inkfront
