#pragma once
// Items reach the player by their names, never by their catalogue ids: the sheet holds one row per
// item, keyed "item_" followed by the id.
#include <string>
#include <string_view>
#include <vector>

#include "localization/sheet_adapter.h"

namespace ink {
class Text;
}

namespace inkfront {

// The sheet key of an item's name.
std::string ItemNameKey(std::string_view itemId);

// The item's name in the current language, shaped for display like every looked-up text; `fonts`
// take the language's font. The id itself when the sheet has no row for the item (logged once per
// key, naming it) or no column for the language.
std::string ItemName(std::string_view itemId, const std::vector<ink::Text*>& fonts = {});

// For "inkfront validate": one line per item of `ids` (from `fileName`) whose name `language`'s
// column of `sheet` lacks.
std::vector<std::string> CheckItemNames(const std::vector<std::string>& ids, const std::string& fileName,
                                        const LanguageTable& sheet, const std::string& language = "English");

}  // namespace inkfront
