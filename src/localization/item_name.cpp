/*
 * Looks up item names in the language sheet, with the bare id as the fallback. ItemName and
 * CheckItemNames build keys through the same ItemNameKey, so validation tests exactly what the
 * lookup asks for.
 */
#include "localization/item_name.h"

#include <set>

#include "engine/base/log.h"
#include "localization/localization_service.h"

namespace inkfront {

std::string ItemNameKey(std::string_view itemId) { return "item_" + std::string(itemId); }

std::string ItemName(std::string_view itemId, const std::vector<ink::Text*>& fonts) {
  const std::string key = ItemNameKey(itemId);
  const LanguageTable& sheet = LocalizationService::DictionaryLocalization();
  const auto column = sheet.find(LocalizationService::CurrentLanguage().MainId);
  // Only a column that exists but lacks the key is logged; without a column the lookup below runs,
  // and the id stands in if it returns nothing.
  if (column != sheet.end() && !column->second.contains(key)) {
    // A screen refreshes its cards many times a run: one line per missing key is enough.
    static std::set<std::string, std::less<>> reported;
    // The set is not split by language, so a key missing in two languages is logged once.
    if (reported.insert(key).second)
      ink::Log::Warning("Item name not found: " + key + "; the item shows as '" + std::string(itemId) + "'");
    return std::string(itemId);
  }
  return LocalizationService::GetTextTranslation(key, std::nullopt, {}, fonts).value_or(std::string(itemId));
}

std::vector<std::string> CheckItemNames(const std::vector<std::string>& ids, const std::string& fileName,
                                        const LanguageTable& sheet, const std::string& language) {
  std::vector<std::string> problems;
  const auto column = sheet.find(language);
  for (const std::string& id : ids) {
    const std::string key = ItemNameKey(id);
    // The id "rope" is checked as "item_rope"; repeated ids give repeated lines.
    if (column == sheet.end() || !column->second.contains(key))
      problems.push_back(fileName + ": item '" + id + "' has no name: the sheet's " + language + " column lacks '" +
                         key + "'");
  }
  return problems;
}

}  // namespace inkfront
