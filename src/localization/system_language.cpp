/*
 * Turns the platform's locale names into the SystemLanguage numbers that the service compares and
 * stores. DeviceSystemLanguages collects the user's preferences, from environment variables in an
 * Emscripten build outside a browser and from SDL otherwise, and passes each through
 * SystemLanguageFromLocale. Known languages stay in order of preference without repeats, so a
 * caller can take the first one it supports.
 */
#include "localization/system_language.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <utility>

#ifdef __EMSCRIPTEN__
#include <cstdlib>

#include "engine/app/web_page.h"
#endif

namespace inkfront {

namespace {

// Keys must be lower case and without a region, since the lookup compares them with a code already
// cut and lowered. Several codes may share a number, as "he" and "iw" do.
constexpr std::pair<std::string_view, int> kByCode[] = {
    {"af", SystemLanguage::Afrikaans}, {"ar", SystemLanguage::Arabic},      {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian},  {"ca", SystemLanguage::Catalan},
    {"zh", SystemLanguage::Chinese},    {"cs", SystemLanguage::Czech},      {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},      {"en", SystemLanguage::English},    {"et", SystemLanguage::Estonian},
    {"fo", SystemLanguage::Faroese},    {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},     {"el", SystemLanguage::Greek},      {"he", SystemLanguage::Hebrew},
    {"iw", SystemLanguage::Hebrew},     {"hu", SystemLanguage::Hungarian},  {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian}, {"in", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},     {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian}, {"no", SystemLanguage::Norwegian},  {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},  {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},   {"ru", SystemLanguage::Russian},    {"sh", SystemLanguage::SerboCroatian},
    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},  {"es", SystemLanguage::Spanish},    {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai}, {"tr", SystemLanguage::Turkish}, {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},
};

}  // namespace

int SystemLanguageFromLocale(std::string_view locale) {
  // "pt_BR.UTF-8" is cut to "pt"; without a separator the whole string is kept.
  const std::size_t end = locale.find_first_of("_-.@");
  std::string code(locale.substr(0, end));
  // Lowers ASCII letters only, so the result does not depend on the C locale.
  std::transform(code.begin(), code.end(), code.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  for (const auto& [name, number] : kByCode)
    if (name == code) return number;
  return SystemLanguage::Unknown;
}

std::vector<int> DeviceSystemLanguages() {
  std::vector<int> out;
#ifdef __EMSCRIPTEN__
  // Under node (the tests, the tools) there is no browser to ask: LANG, then LANGUAGE's list,
  // as SDL reads them on a desktop.
  if (!ink::WebPage::InBrowser()) {
    // LANG "de_DE.UTF-8" and LANGUAGE "fr:de" join to "de_DE.UTF-8:fr:de", which gives German,
    // then French.
    std::string list;
    for (const char* name : {"LANG", "LANGUAGE"})
      if (const char* value = std::getenv(name); value && *value) list += (list.empty() ? "" : ":") + std::string(value);
    // An empty list still takes one pass, whose empty code is Unknown and adds nothing. The last
    // piece ends at the list's size, so the step past it ends the loop.
    for (std::size_t at = 0; at <= list.size();) {
      const std::size_t end = std::min(list.find(':', at), list.size());
      const int number = SystemLanguageFromLocale(std::string_view(list).substr(at, end - at));
      if (number != SystemLanguage::Unknown && std::find(out.begin(), out.end(), number) == out.end())
        out.push_back(number);
      at = end + 1;
    }
    return out;
  }
#endif
  SDL_Locale* locales = SDL_GetPreferredLocales();
  // With nothing from SDL the result is empty, and ChooseStartLanguage moves on to English.
  if (!locales) return out;
  // SDL ends the array with an entry whose language is null. The array belongs to the caller,
  // hence SDL_free after the loop.
  for (const SDL_Locale* l = locales; l->language; ++l) {
    const int number = SystemLanguageFromLocale(l->language);
    if (number != SystemLanguage::Unknown && std::find(out.begin(), out.end(), number) == out.end())
      out.push_back(number);
  }
  SDL_free(locales);
  return out;
}

}  // namespace inkfront
