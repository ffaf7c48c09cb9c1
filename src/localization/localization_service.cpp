/*
 * Keeps the run's language state in one static object and answers text lookups from it. Awake
 * claims the instance, reads the sheet, chooses a language and raises the change event;
 * ChangeLanguage later replaces the current language and ends in the same SaveLanguage step.
 * Lookups by key all pass through Compose, which picks the column, falls back, fills in arguments
 * and shapes Arabic. Being static, they also work while no service exists, on whatever state is
 * held then.
 */
#include "localization/localization_service.h"

#include "engine/base/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/storage/preferences.h"
#include "engine/text/shaping.h"
#include "engine/ui/text.h"

namespace inkfront {

namespace {

// The run's localization state: it outlives any one service object, as the lookups are static.
struct State {
  LocalizationService* instance = nullptr;
  LanguageGame current;
  LanguageGame fallback;
  // Awake's copy of the service's list, so that Compose can resolve a number without an instance.
  // Later edits to languageGames reach ChangeLanguage but not this copy.
  std::vector<LanguageGame> languages = ShippedLanguages();
  LanguageTable dictionary;
  ink::Event<> changed;
};

// Constructed on first use, so a call made during another file's static initialisation still finds
// it ready.
State& S() {
  static State state;
  return state;
}

// The first match wins, so a later entry with the same number is never reached. The pointer refers
// into the given vector and lasts only until that vector changes.
const LanguageGame* Find(const std::vector<LanguageGame>& languages, int number) {
  for (const LanguageGame& l : languages)
    if (l.SystemLanguage == number) return &l;
  return nullptr;
}

}  // namespace

LocalizationService* LocalizationService::Instance() { return S().instance; }
const LanguageGame& LocalizationService::CurrentLanguage() { return S().current; }
const LanguageTable& LocalizationService::DictionaryLocalization() { return S().dictionary; }
ink::Event<>& LocalizationService::EventChangeLanguage() { return S().changed; }

const LanguageGame* LocalizationService::FindLanguage(int systemLanguageValue) const {
  return Find(languageGames, systemLanguageValue);
}

std::optional<int> LocalizationService::GetLanguageById(std::string_view id) const {
  for (const LanguageGame& l : languageGames)
    if (l.MainId == id) return l.SystemLanguage;
  return std::nullopt;
}

void LocalizationService::Awake() {
  State& s = S();
  if (s.instance && s.instance != this) {
    // Leaves before any shared state is written, so a duplicate neither rereads the sheet nor
    // resets the language.
    ink::Destroy(&Owner());
    return;
  }
  // A failed read leaves an empty table; Compose then finds no column, logs that and returns null.
  // The table and the fallback are filled before the event below, because its handlers look texts
  // up.
  s.dictionary = SheetAdapter::Read(ID_LOCALIZATION, SHEETS_FOLDER).value_or(LanguageTable{});
  s.instance = this;
  s.fallback = DEFAULT_LANGUAGE;
  s.languages = languageGames;
  // Captures nothing and reads the state on each call, so a language change needs no new hook.
  ink::Text::SetLanguageHook([](const ink::Text& text) { return text.rich ? S().current.FontAsset : S().current.Font; });
  ChooseStartLanguage();
  // Either branch raises the event once; only SaveLanguage may also write the preference.
  if (useInspectorLanguage) {
    s.changed();
  } else {
    SaveLanguage();
  }
  if (ink::World* world = ink::World::Current()) world->DontDestroyOnLoad(&Owner());
}

void LocalizationService::OnDestroy() {
  // A duplicate turned away in Awake must not clear the live service's instance and font hook.
  if (S().instance != this) return;
  S().instance = nullptr;
  ink::Text::SetLanguageHook(nullptr);
}

// A stored choice wins even over useInspectorLanguage, as long as isSave is on. After it comes
// either DEFAULT_LANGUAGE or the device's list, never both, then English.
void LocalizationService::ChooseStartLanguage() {
  const LanguageGame* chosen = nullptr;
  if (isSave && ink::Preferences::HasKey(ID_LOCALIZATION)) {
    const int stored = ink::Preferences::GetInt(ID_LOCALIZATION, SystemLanguage::Unknown);
    chosen = FindLanguage(stored);
    if (!chosen)
      ink::Log::Warning("localization: the stored language " + std::to_string(stored) +
                        " is not in the language list; choosing again");
  }
  if (!chosen && useInspectorLanguage) chosen = FindLanguage(DEFAULT_LANGUAGE.SystemLanguage);
  if (!chosen && !useInspectorLanguage) {
    // The device's order decides, not the list's: with Korean then French preferred and no Korean
    // in the list, French is chosen.
    for (int number : DeviceSystemLanguages())
      if ((chosen = FindLanguage(number))) break;
  }
  if (!chosen) chosen = FindLanguage(SystemLanguage::English);
  // A list without English: the default language itself is the last resort.
  S().current = chosen ? *chosen : DEFAULT_LANGUAGE;
}

// Expects the current language to be set already. Handlers run before the preference is written,
// and they run even when isSave is off.
void LocalizationService::SaveLanguage() {
  S().changed();
  if (isSave) ink::Preferences::SetInt(ID_LOCALIZATION, S().current.SystemLanguage);
}

bool LocalizationService::ChangeLanguage(int newLanguage) {
  const LanguageGame* language = FindLanguage(newLanguage);
  if (!language) {
    ink::Log::Warning("localization: no language numbered " + std::to_string(newLanguage) + "; " +
                      S().current.MainId + " stays");
    return false;
  }
  // A copy, so the current language does not depend on the list staying unchanged. Picking the
  // language already in use still raises the event and stores it.
  S().current = *language;
  SaveLanguage();
  return true;
}

std::optional<std::string> LocalizationService::GetTextTranslation(std::string_view localizationKey,
                                                                   std::optional<int> systemLanguage,
                                                                   const std::vector<ink::Text*>& textTmp,
                                                                   const std::vector<ink::Text*>& text,
                                                                   std::span<const ink::FormatArg> args) {
  return Compose(localizationKey, systemLanguage, textTmp, text, args, {});
}

std::string LocalizationService::TranslateWithValue(std::string_view localizationKey, std::string_view value,
                                                    const std::vector<ink::Text*>& text) {
  // The key replaces a null result only, and then stands alone without the value; a merely missing
  // text comes back from Compose as fallback or key with the value appended.
  return Compose(localizationKey, std::nullopt, {}, text, {}, value).value_or(std::string(localizationKey));
}

std::optional<std::string> LocalizationService::GetLogicalText(std::string_view localizationKey,
                                                               const std::vector<ink::Text*>& text,
                                                               std::span<const ink::FormatArg> args) {
  return Compose(localizationKey, std::nullopt, {}, text, args, {}, /*shaped=*/false);
}

std::string LocalizationService::ForDisplay(std::string_view logical) {
  if (S().current.SystemLanguage == SystemLanguage::Arabic && ink::ContainsRightToLeft(logical))
    return ink::ShapeRightToLeft(logical);
  return std::string(logical);
}

std::optional<std::string> LocalizationService::Compose(std::string_view localizationKey,
                                                        std::optional<int> systemLanguage,
                                                        const std::vector<ink::Text*>& textTmp,
                                                        const std::vector<ink::Text*>& text,
                                                        std::span<const ink::FormatArg> args, std::string_view value,
                                                        bool shaped) {
  const State& s = S();
  const LanguageGame* language = &s.current;
  if (systemLanguage) {
    language = Find(s.languages, *systemLanguage);
    if (!language) {
      ink::Log::Error("Language not found: " + std::to_string(*systemLanguage));
      return std::nullopt;
    }
  }
  // Both null returns come before the fields are touched, so a failed lookup leaves their fonts as
  // they were.
  const auto column = s.dictionary.find(language->MainId);
  if (column == s.dictionary.end()) {
    ink::Log::Error("Language not found: " + language->MainId);
    return std::nullopt;
  }

  std::string result;
  if (auto it = column->second.find(localizationKey); it != column->second.end()) result = it->second;
  // An empty cell counts as missing, just like an absent key.
  if (result.empty()) {
    ink::Log::Warning("Translation not found: " + std::string(localizationKey) + " (" + language->MainId + ").");
    if (auto fallback = s.dictionary.find(s.fallback.MainId); fallback != s.dictionary.end())
      if (auto it = fallback->second.find(localizationKey); it != fallback->second.end()) result = it->second;
    if (result.empty()) result = std::string(localizationKey);
  }

  // The fonts follow the current language even when another one was asked for, which is why
  // LanguagePicker sets its labels' language itself.
  for (ink::Text* field : textTmp)
    if (field) field->language = s.current.FontAsset;
  for (ink::Text* field : text)
    if (field) field->language = s.current.Font;

  // Runs after the fallback, so arguments also fill a fallback text. The value is added after
  // formatting, so braces in it are not taken as placeholders, and shaping comes last because it
  // needs the whole line in reading order.
  if (!args.empty()) result = ink::FormatArgs(result, args);
  if (!value.empty()) result.append(" ").append(value);
  // Shaped only when the text is Arabic: a fallback or another language's text keeps its order.
  if (shaped && language->SystemLanguage == SystemLanguage::Arabic && ink::ContainsRightToLeft(result))
    return ink::ShapeRightToLeft(result);
  return result;
}

}  // namespace inkfront
