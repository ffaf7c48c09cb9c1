// The translation sheet the game ships: it reads without a complaint, every key has a text in every
// language, each text keeps the English text's placeholders, and Arabic draws without reshaping.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "engine/base/log.h"
#include "engine/object/assets.h"
#include "engine/text/shaping.h"
#include "engine/text/utf8.h"
#include "core/enums.h"
#include "localization/language_game.h"
#include "localization/sheet_adapter.h"

namespace inkfront {
namespace {

std::set<std::string> Placeholders(const std::string& text) {
  static const std::regex item(R"(\{(\d+)[^}]*\})");
  std::set<std::string> out;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), item); it != std::sregex_iterator(); ++it)
    out.insert((*it)[1]);
  return out;
}

class ShippedSheet : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ink::Log::Clear();
    table_ = SheetAdapter::Read("localization", "Sheets");
    complaints_ = ink::Log::Count(ink::LogLevel::Warning) + ink::Log::Count(ink::LogLevel::Error);
  }
  static inline std::optional<LanguageTable> table_;
  static inline int complaints_ = 0;
};

TEST_F(ShippedSheet, ReadsCleanlyWithEveryShippedLanguage) {
  ASSERT_TRUE(table_);
  EXPECT_EQ(complaints_, 0) << "short lines, repeated keys or languages, open quotes";
  for (const LanguageGame& language : ShippedLanguages())
    EXPECT_TRUE(table_->contains(language.MainId)) << language.MainId;
  EXPECT_GE(table_->size(), 10u);
}

TEST_F(ShippedSheet, EveryKeyHasEveryLanguageWithTheEnglishPlaceholders) {
  ASSERT_TRUE(table_ && table_->contains("English"));
  const auto& english = table_->at("English");
  for (const auto& [language, texts] : *table_) {
    EXPECT_EQ(texts.size(), english.size()) << language;
    for (const auto& [key, text] : english) {
      const auto it = texts.find(key);
      ASSERT_NE(it, texts.end()) << language << " lacks " << key;
      EXPECT_FALSE(it->second.empty()) << language << ": " << key;
      EXPECT_EQ(Placeholders(it->second), Placeholders(text)) << language << ": " << key;
    }
  }
}

TEST_F(ShippedSheet, HoldsEveryKeyTheGameLooksUp) {
  ASSERT_TRUE(table_ && table_->contains("English"));
  const auto& english = table_->at("English");
  for (const char* key :
       {// battle
        "kills_count", "compo_point", "score", "left", "dif", "amount_ally", "wave", "continue", "restart", "easy",
        "medium", "hard", "paused", "menu",
        // missions
        "mission_failed", "sec", "the_outside", "roof", "remaining_enemies", "from", "rescued_hostages",
        "remaining_hostages", "documents_found", "zombie_wave", "bp", "bp_",
        // arsenal and duel
        "take", "ammo", "total_ammo", "damage", "rate_of_fire", "regen", "armor", "radius", "amount",
        "search_in_progress"})
    EXPECT_TRUE(english.contains(key)) << key;
  // Kill series banners show the series under its enumeration name.
  for (const auto& [value, name] : ink::EnumTraits<TypeNotificationSeries>::values)
    EXPECT_TRUE(english.contains(std::string(name))) << name;
}

TEST_F(ShippedSheet, ArabicIsDrawnAsShapedWithoutReshaping) {
  ASSERT_TRUE(table_ && table_->contains("Arabic"));
  for (const auto& [key, text] : table_->at("Arabic")) {
    EXPECT_TRUE(ink::ContainsRightToLeft(text)) << key;
    // A letter with no presentation form (such as the Arabic question mark) would make the drawer
    // shape the text a second time.
    EXPECT_FALSE(ink::NeedsRightToLeftShaping(ink::utf8::Decode(ink::ShapeRightToLeft(text)))) << key;
  }
}

}  // namespace
}  // namespace inkfront
