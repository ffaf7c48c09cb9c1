/*
 * Returns a fixed list of ten languages, built anew on each call. Spanish, Portuguese, German,
 * French and Turkish carry their own name first and English in the last two places; the others
 * repeat one name in all three.
 */
#include "localization/language_game.h"

namespace inkfront {

std::vector<LanguageGame> ShippedLanguages() {
  namespace L = inkfront::SystemLanguage;
  return {
      {L::English, "English", "English", "English"},
      {L::Russian, "Russian", "Russian", "Russian"},
      {L::Spanish, "Spanish", "English", "English"},
      {L::Portuguese, "Portuguese", "English", "English"},
      {L::German, "German", "English", "English"},
      {L::French, "French", "English", "English"},
      {L::Turkish, "Turkish", "English", "English"},
      {L::Arabic, "Arabic", "Arabic", "Arabic"},
      {L::Chinese, "Chinese", "Chinese", "Chinese"},
      {L::Japanese, "Japanese", "Japanese", "Japanese"},
  };
}

}  // namespace inkfront
