/*
 * Runs the translation service over a small sheet of three keys and checks lookups and their
 * fallbacks, the start language, what is stored, the fonts and the shaping of Arabic. Start builds
 * a new world with a new service, while assets, preferences and data folder are prepared once per
 * test, so a second Start within a test plays the next run over the same stored choice. Lookups
 * are static calls that find the service by themselves; the pointer from Start is needed to change
 * the language or edit the list.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/log.h"
#include "engine/object/assets.h"
#include "engine/object/world.h"
#include "engine/storage/data_dir.h"
#include "engine/storage/preferences.h"
#include "engine/text/shaping.h"
#include "engine/text/utf8.h"
#include "engine/ui/text.h"
#include "localization/localization_service.h"
#include "localization/localization_world.h"

namespace inkfront {
namespace {

namespace L = SystemLanguage;

// Russian lacks "only_english"; Turkish is in the language list but has no column.
constexpr const char* kSheet =
    "key,English,Russian,Arabic\n"
    "wave,Wave {0}/{1},Волна {0}/{1},الموجة {0}/{1}\n"
    "only_english,Only English,,\n"
    "nowhere,,,\n";

// The extra language is appended to each service before it starts, so it is also there after a
// second Start. Its four parts are the number, the name of the sheet column, the font language for
// rich fields and the one for plain fields.
class Localization : public LocalizationWorld {
 protected:
  Localization() : LocalizationWorld(kSheet) { extraLanguages_.push_back({L::Turkish, "Turkish", "English", "English"}); }
};

TEST_F(Localization, LooksUpWithFallbacksAndExactLogTexts) {
  ASSERT_NE(Start(), nullptr);
  // Translate puts its arguments into {0} and {1}, while GetTextTranslation returns the text with
  // the marks still in it.
  EXPECT_EQ(LocalizationService::Translate("wave", 2, 5), "Wave 2/5");
  EXPECT_EQ(LocalizationService::GetTextTranslation("wave", L::Russian), "Волна {0}/{1}");

  // The fallback goes in steps: an empty Russian cell gives the English text, an empty English
  // cell as well gives the key, and a key the sheet does not have gives the key too.
  EXPECT_EQ(LocalizationService::GetTextTranslation("only_english", L::Russian), "Only English");
  EXPECT_TRUE(ink::Log::Contains("Translation not found: only_english (Russian).", ink::LogLevel::Warning));
  EXPECT_EQ(LocalizationService::GetTextTranslation("nowhere", L::Russian), "nowhere");
  EXPECT_EQ(LocalizationService::GetTextTranslation("no_such_key"), "no_such_key");
  EXPECT_TRUE(ink::Log::Contains("Translation not found: no_such_key (English).", ink::LogLevel::Warning));

  // A language without a column yields no value at all, unlike a missing text, which yields
  // something to show. The error gives the language's name if it is in the list and otherwise its
  // number.
  EXPECT_EQ(LocalizationService::GetTextTranslation("wave", L::Turkish), std::nullopt);
  EXPECT_TRUE(ink::Log::Contains("Language not found: Turkish", ink::LogLevel::Error));
  EXPECT_EQ(LocalizationService::GetTextTranslation("wave", 99), std::nullopt);
  EXPECT_TRUE(ink::Log::Contains("Language not found: 99", ink::LogLevel::Error));
}

TEST_F(Localization, NoSheetLeavesAnEmptyTableAndLooksUpNothing) {
  // Replaces the root that SetUp chose, so it has to come before Start, where the sheet is read.
  // TearDown puts the first root back.
  ink::Assets::SetRoot(data_.Path());  // no Sheets folder here
  ink::Log::MuteEcho();
  Start();
  ink::Log::SetEcho(ink::LogLevel::Warning);
  EXPECT_TRUE(LocalizationService::DictionaryLocalization().empty());
  EXPECT_TRUE(ink::Log::Contains("Sheets/localization.csv", ink::LogLevel::Error));
  EXPECT_EQ(LocalizationService::GetTextTranslation("wave"), std::nullopt);
}

TEST_F(Localization, FirstStartOnAnUnknownDeviceLanguageStoresEnglish) {
  Start();
  EXPECT_EQ(LocalizationService::CurrentLanguage().MainId, "English");
  // The default of -1 tells a stored English from nothing stored.
  EXPECT_EQ(ink::Preferences::GetInt("localization", -1), L::English);
}

TEST_F(Localization, TheDeviceLanguageIsChosenWhenListed) {
  // Set before Start because the device language is looked at when the service starts. The country
  // and encoding after "ru" do not stop the match.
  SetDeviceLanguage("ru_RU.UTF-8");
  Start();
  EXPECT_EQ(LocalizationService::CurrentLanguage().MainId, "Russian");
}

TEST_F(Localization, TheChosenLanguagePersistsAcrossRuns) {
  LocalizationService* service = Start();
  int raised = 0;
  auto connection = LocalizationService::EventChangeLanguage().Subscribe([&] { ++raised; });
  EXPECT_TRUE(service->ChangeLanguage(L::Russian));
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(service->ChangeLanguage(77)) << "an unknown number changes nothing";
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(LocalizationService::CurrentLanguage().MainId, "Russian");
  // The handler writes to a local counter, so it is cut off before the second service starts and
  // before the counter goes away.
  connection.Disconnect();

  ink::Preferences::Reload();  // the next run reads the file again
  Start();
  EXPECT_EQ(LocalizationService::CurrentLanguage().MainId, "Russian");
  EXPECT_EQ(LocalizationService::Translate("wave", 1, 3), "Волна 1/3");
}

TEST_F(Localization, StartSwitches) {
  // A valid stored choice is put in place first; otherwise English would prove nothing about
  // isSave.
  ink::Preferences::SetInt("localization", L::Russian);
  Start([](LocalizationService& s) { s.isSave = false; });
  EXPECT_EQ(LocalizationService::CurrentLanguage().MainId, "English") << "isSave off ignores the stored choice";

  // Removes the stored Russian, so the HasKey check below tells whether this start wrote anything.
  ink::Preferences::DeleteAll();
  Start([](LocalizationService& s) {
    s.useInspectorLanguage = true;
    s.DEFAULT_LANGUAGE = {L::Arabic, "Arabic", "Arabic", "Arabic"};
  });
  EXPECT_EQ(LocalizationService::CurrentLanguage().MainId, "Arabic");
  EXPECT_FALSE(ink::Preferences::HasKey("localization")) << "the editor's language is not stored at start";

  // A number outside the list falls back to English with a warning, and the stored 55 is replaced
  // by English, so the next start finds a valid choice.
  ink::Preferences::SetInt("localization", 55);
  ink::Log::Clear();
  Start();
  EXPECT_EQ(LocalizationService::CurrentLanguage().MainId, "English") << "a stored number that names no language";
  EXPECT_TRUE(ink::Log::Contains("stored language 55", ink::LogLevel::Warning));
  EXPECT_EQ(ink::Preferences::GetInt("localization"), L::English);
}

TEST_F(Localization, OneServiceSurvivesScenesAndALaterCopyDestroysItself) {
  LocalizationService* first = Start();
  EXPECT_EQ(LocalizationService::Instance(), first);
  // Being in the persistent scene is what keeps the service when other scenes go.
  EXPECT_EQ(first->Owner().GetScene(), &world_->PersistentScene());

  first->ChangeLanguage(L::Russian);
  int raised = 0;
  auto connection = LocalizationService::EventChangeLanguage().Subscribe([&] { ++raised; });
  // Create adds a second service to the running world, where Start would have replaced the world.
  // The Ref turns false once its object is destroyed, so it can be asked after the tick, when a
  // plain pointer would dangle.
  ink::Ref<ink::GameObject> copy(&Create()->Owner());
  world_->Tick(1 / 60.f);
  EXPECT_FALSE(copy);
  EXPECT_EQ(LocalizationService::Instance(), first);
  // The copy must go quietly: it raises no change event and leaves the first service's Russian in
  // force.
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(LocalizationService::CurrentLanguage().MainId, "Russian");
  connection.Disconnect();
}

TEST_F(Localization, FieldsTakeTheCurrentLanguagesFonts) {
  LocalizationService* service = Start();
  // Korean is added to the list after the start and has no column in the sheet. That is enough
  // here, since fonts come from the list entry and not from the table.
  service->languageGames.push_back({L::Korean, "Korean", "KoreanRich", "KoreanPlain"});
  ink::World& w = *world_;
  auto* rich = w.CreateObject("Rich")->AddComponent<ink::Text>();
  auto* plain = w.CreateObject("Plain")->AddComponent<ink::Text>();
  auto* unbound = w.CreateObject("Unbound")->AddComponent<ink::Text>();
  unbound->rich = true;
  service->ChangeLanguage(L::Korean);

  // The fonts are the current language's, also when another language's text is asked for.
  LocalizationService::GetTextTranslation("wave", L::English, {rich}, {plain});
  EXPECT_EQ(rich->language, "KoreanRich");
  EXPECT_EQ(plain->language, "KoreanPlain");
  EXPECT_EQ(unbound->FontLanguage(), "KoreanRich") << "fields naming no language follow the hook";

  // Destroys the service while the test goes on. The Text made after it belongs to no world and
  // gets the built-in "English".
  world_.reset();
  ink::Text loose;
  EXPECT_EQ(loose.FontLanguage(), "English") << "the hook goes with the service";
}

TEST_F(Localization, ArabicComesBackShapedOnce) {
  LocalizationService* service = Start();
  service->ChangeLanguage(L::Arabic);
  const auto wave = LocalizationService::Translate("wave", 3, 7);
  ASSERT_TRUE(wave);
  // The numbers go in before the shaping, so the expected value shapes the finished text "3/7" and
  // not the pattern with its marks.
  EXPECT_EQ(*wave, ink::ShapeRightToLeft("الموجة 3/7"));
  // Makes sure the shaping changed something; otherwise the line above would pass with two
  // unshaped texts.
  EXPECT_NE(*wave, "الموجة 3/7");
  EXPECT_FALSE(ink::NeedsRightToLeftShaping(ink::utf8::Decode(*wave))) << "the drawer must not shape it again";
  // A fallback text in another script keeps its order.
  EXPECT_EQ(LocalizationService::GetTextTranslation("only_english"), "Only English");
}

}  // namespace
}  // namespace inkfront
