#include "localization/translated_line.h"

#include "engine/text/shaping.h"
#include "localization/localization_service.h"

namespace inkfront {

std::string TranslatedLine(std::string_view key, std::string_view value, const std::vector<ink::Text*>& fonts) {
  auto label = LocalizationService::GetTextTranslation(key, std::nullopt, {}, fonts);
  const std::string shown = (label ? *label : std::string(key)) + " " + std::string(value);
  if (LocalizationService::CurrentLanguage().SystemLanguage != SystemLanguage::Arabic) return shown;
  // The lookup shaped the label on its own: compose from the sheet's text and shape the line once.
  const auto& table = LocalizationService::DictionaryLocalization();
  const auto column = table.find(LocalizationService::CurrentLanguage().MainId);
  if (column == table.end()) return shown;
  const auto it = column->second.find(key);
  if (it == column->second.end() || it->second.empty()) return shown;
  return ink::ShapeRightToLeft(it->second + " " + std::string(value));
}

}  // namespace inkfront
