// Items by name: every item of the shipped catalogue has its name in every language of the shipped
// sheet, and a name missing from the sheet shows the item's id with one warning naming its key.
#include <gtest/gtest.h>

#include <map>

#include "core/cloth_so.h"
#include "core/grenade_so.h"
#include "core/item_catalogue.h"
#include "core/item_repository.h"
#include "core/med_so.h"
#include "core/weapon_so.h"
#include "engine/text/shaping.h"
#include "localization/item_name.h"
#include "localization/localization_world.h"
#include "localization/system_language.h"

namespace inkfront {
namespace {

// Resets the assets root first, so that the shipped catalogue is read whatever folder an earlier
// test had set. A catalogue that fails to load becomes an empty list, which the count in the next
// test turns into a failure.
std::vector<std::string> CatalogueIds() {
  ink::Assets::SetRoot({});
  const auto catalogue = LoadItemRepository();
  return catalogue ? catalogue->ItemIds() : std::vector<std::string>{};
}

TEST(ItemNames, EveryCatalogueItemHasItsOwnNameInEveryLanguageTranslatedFromTheEnglish) {
  const std::vector<std::string> ids = CatalogueIds();
  // Sixty ids, written as the sum of four groups; a new item in the catalogue means a new number
  // here. It is an ASSERT because the loops below would find no fault in an empty list.
  ASSERT_EQ(ids.size(), 36u + 18u + 3u + 3u);
  const auto sheet = SheetAdapter::Read("localization", "Sheets");
  ASSERT_TRUE(sheet && sheet->contains("English"));
  const auto& english = sheet->at("English");
  for (const LanguageGame& language : ShippedLanguages()) {
    SCOPED_TRACE(language.MainId);
    ASSERT_TRUE(sheet->contains(language.MainId));
    const auto& texts = sheet->at(language.MainId);
    // Made anew for each language: two items may not share a name within one language, while the
    // same name in two languages is no clash.
    std::map<std::string, std::string> owners;  // name -> the item that has it
    for (const std::string& id : ids) {
      const std::string key = ItemNameKey(id);
      const auto it = texts.find(key);
      // Must stop the test here, since the next lines read through the iterator.
      ASSERT_NE(it, texts.end()) << key;
      EXPECT_FALSE(it->second.empty()) << key;
      EXPECT_NE(it->second, id) << key << " shows the id";
      // A name equal to the English one counts as not translated, so even a word that both
      // languages spell alike has to differ somehow in the sheet.
      if (language.MainId != "English") {
        EXPECT_NE(it->second, english.at(key)) << key << " is the English name";
      }
      // emplace leaves an existing entry alone, so on a repeated name the owner is the item that
      // had it first and the message can name both.
      const auto [owner, fresh] = owners.emplace(it->second, id);
      EXPECT_TRUE(fresh) << "'" << it->second << "' names both " << owner->second << " and " << id;
    }
  }
}

TEST(ItemNames, TheCheckNamesEachItemWhoseNameTheSheetLacksAndPassesTheShippedCatalogue) {
  const auto sheet = SheetAdapter::Read("localization", "Sheets");
  ASSERT_TRUE(sheet);
  // Compared with an empty list instead of asking empty(), so a failure prints the problems
  // themselves.
  EXPECT_EQ(CheckItemNames(CatalogueIds(), "catalogue", *sheet), std::vector<std::string>{});
  const LanguageTable small = {{"English", {{"item_rifle_carbine", "Carbine"}}}};
  // The key is "item_" followed by the id: rifle_carbine is found in the small sheet, smg_new is
  // not and is the only one reported.
  EXPECT_EQ(CheckItemNames({"rifle_carbine", "smg_new"}, "catalogue", small),
            std::vector<std::string>{"catalogue: item 'smg_new' has no name: the sheet's English column lacks 'item_smg_new'"});
}

// A sheet of two items, where the cap's empty Arabic cell is there for the fallback to English.
class ItemNameLookup : public LocalizationWorld {
 protected:
  ItemNameLookup()
      : LocalizationWorld(
            "key,English,Arabic,German\n"
            "item_rifle_carbine,Carbine,كاربين,Karabiner\n"
            "item_helmet_cap,Cap,,Mütze\n") {}
};

TEST_F(ItemNameLookup, ANameIsTheCurrentLanguagesShapedInArabicAndFallsBackToEnglishForAnEmptyCell) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(ItemName("rifle_carbine"), "Carbine");
  LocalizationService::Instance()->ChangeLanguage(SystemLanguage::German);
  EXPECT_EQ(ItemName("rifle_carbine"), "Karabiner");
  LocalizationService::Instance()->ChangeLanguage(SystemLanguage::Arabic);
  EXPECT_EQ(ItemName("rifle_carbine"), ink::ShapeRightToLeft("كاربين"));
  // An empty cell is treated as a missing translation: the English name is shown and the warning
  // carries the language that lacked it.
  EXPECT_EQ(ItemName("helmet_cap"), "Cap");
  EXPECT_TRUE(ink::Log::Contains("Translation not found: item_helmet_cap (Arabic).", ink::LogLevel::Warning));
}

TEST_F(ItemNameLookup, AnItemTheSheetDoesNotNameShowsItsIdWithOneWarningNamingTheKey) {
  ASSERT_TRUE(Start());
  // Drops whatever the start logged, so the count below covers these lookups alone.
  ink::Log::Clear();
  // Two languages with two lookups each make four misses but one warning, so the warning is held
  // back per key and not per language.
  for (int language : {SystemLanguage::English, SystemLanguage::German}) {
    LocalizationService::Instance()->ChangeLanguage(language);
    EXPECT_EQ(ItemName("smg_unnamed"), "smg_unnamed");
    EXPECT_EQ(ItemName("smg_unnamed"), "smg_unnamed");
  }
  EXPECT_EQ(ink::Log::Count(ink::LogLevel::Warning), 1);
  EXPECT_TRUE(ink::Log::Contains("item_smg_unnamed", ink::LogLevel::Warning));
  // The loop ended on German, hence the German name.
  EXPECT_EQ(ItemName("rifle_carbine"), "Karabiner") << "the named items are unaffected";
}

}  // namespace
}  // namespace inkfront
