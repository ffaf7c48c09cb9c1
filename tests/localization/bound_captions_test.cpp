// The shipped captions: every key a scene or template binds is in the sheet, and the battle HUD's
// pause panel and result table, built from the real template, follow a language change.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "app/registration.h"
#include "engine/base/log.h"
#include "engine/object/assets.h"
#include "engine/object/game_object.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"
#include "engine/storage/data_dir.h"
#include "engine/storage/preferences.h"
#include "engine/text/shaping.h"
#include "engine/ui/text.h"
#include "localization/caption_keys.h"
#include "localization/localization_service.h"
#include "localization/sheet_adapter.h"
#include "support/temp_dir.h"

namespace inkfront {
namespace {

using Json = nlohmann::json;

TEST(BoundCaptions, EveryKeyBoundInScenesAndTemplatesIsInTheSheet) {
  const auto table = SheetAdapter::Read("localization", "Sheets");
  ASSERT_TRUE(table && table->contains("English"));
  // A set, because many files may bind the same key and only its presence is asked for below.
  std::set<std::string> keys;
  std::vector<std::string> problems;
  for (const char* folder : {"Prefabs", "Scenes"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ink::Assets::Root() / folder)) {
      if (entry.path().extension() != ".json") continue;
      // The last argument turns off exceptions: a file that does not parse yields a discarded
      // value, which then goes through both checks like any other.
      const Json file = Json::parse(std::ifstream(entry.path()), nullptr, false);
      for (const std::string& key : CaptionKeys(file)) keys.insert(key);
      for (std::string& p : CheckCaptionKeys(file, entry.path().filename().string(), *table)) problems.push_back(p);
    }
  }
  // The message is built only when the check fails, so front() is not reached on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
  // Without this the test would also pass if CaptionKeys found nothing at all. The three keys show
  // that real bindings were collected.
  EXPECT_TRUE(keys.contains("paused") && keys.contains("experience") && keys.contains("settings"))
      << "the HUD's and the menu panels' captions are bound";
}

TEST(BoundCaptions, CaptionWithoutTextOrWithAKeyTheSheetLacksIsReportedByFileAndObject) {
  const LanguageTable sheet{{"English", {{"continue", "Continue"}}}};
  // One child for each situation: a key the sheet has, a misspelt one, a caption with no Text
  // beside it, and one that takes its key from its own field, so that its text "shown" is not
  // looked up. The last child holds values of the wrong kind (a number as component, a number as
  // type, a string as children), which must be passed over without a report.
  const Json file = Json::parse(R"({"version": 1, "object": {"name": "Root", "children": [
      {"name": "Good", "components": [{"type": "Text", "text": "continue"}, {"type": "UITextInterpreter"}]},
      {"name": "Unknown", "components": [{"type": "Text", "text": "contnue"}, {"type": "UITextInterpreter"}]},
      {"name": "Bare", "components": [{"type": "UITextInterpreter"}]},
      {"name": "Editor Key", "components": [{"type": "Text", "text": "shown"},
          {"type": "UITextInterpreter", "TakeIdFromTextComponent": false, "localiztion_id": "continue"}]},
      {"name": "Odd", "components": [7, {"type": 3}], "children": "none"}]}})");
  const std::vector<std::string> problems = CheckCaptionKeys(file, "Prefabs/Menu/Test", sheet);
  // ASSERT rather than EXPECT, because the next lines index the list. The problems come in the
  // order of the objects in the file.
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0], "Prefabs/Menu/Test: object 'Unknown': caption key 'contnue' is not in the sheet's English column");
  EXPECT_EQ(problems[1], "Prefabs/Menu/Test: object 'Bare': UITextInterpreter has no key (no Text to take it from)");
  // Bound keys are listed in file order, with repeats and without regard to the sheet: "continue"
  // from Good, "contnue" from Unknown, "continue" again from Editor Key. Bare has no key and adds
  // nothing.
  EXPECT_EQ(CaptionKeys(file), (std::vector<std::string>{"continue", "contnue", "continue"}));

  // Ten thousand levels deep: walked without recursion.
  Json deep = Json::object();
  Json* at = &deep;
  for (int i = 0; i < 10000; ++i) {
    (*at)["children"] = Json::array({Json::object()});
    // Moves one level down into the child just made. The pointer stays good because only the value
    // it points to is changed afterwards, and it is not used once the tree is moved into the
    // wrapper.
    at = &(*at)["children"][0];
  }
  *at = Json::parse(R"({"name": "Deepest", "components": [{"type": "UITextInterpreter"}]})");
  Json wrapper = Json::object();
  wrapper["object"] = std::move(deep);
  // The only caption sits at the very bottom and lacks a Text, so exactly one problem means that
  // the walk got all the way down.
  EXPECT_EQ(CheckCaptionKeys(wrapper, "deep", sheet).size(), 1u);
}

TEST(BoundCaptions, HudPauseAndResultCaptionsFollowTheLanguage) {
  // Comes before the template is built, which needs its component types to be known by name.
  RegisterAllComponents();
  ink::test::TempDir data;
  ink::DataDir::Set(data.Path());
  ink::Preferences::Reload();
  {
    // The inner block ends the world, and the service with it, while the temporary data folder is
    // still in place.
    ink::World world;
    // The batch holds back the service's start until EndBatch, so that it begins with the two
    // fields set below. Together they make the start language the service's own default, English,
    // whatever the device or the stored preferences say.
    world.BeginBatch();
    auto* service = world.CreateObject("Localization")->AddComponent<LocalizationService>();
    service->isSave = false;
    service->useInspectorLanguage = true;
    world.EndBatch();
    ink::Log::MuteEcho();
    ink::GameObject* hud = ink::Instantiate("Prefabs/Battle/HUD");
    ink::Log::SetEcho(ink::LogLevel::Warning);
    ASSERT_NE(hud, nullptr);
    ink::GameObject* pause = hud->Find("Pause Panel");
    ASSERT_NE(pause, nullptr);
    pause->SetActive(true);
    hud->Find("Result Table")->SetActive(true);
    world.Tick(1 / 60.f);

    struct Case {
      const char* path;
      const char* english;
      const char* russian;
    };
    const Case cases[] = {
        {"Pause Panel/Card/Paused Caption", "Paused", "Пауза"},
        {"Pause Panel/Card/Resume Button/Label", "Resume", "Продолжить бой"},
        {"Result Table/Card/Time/Time Caption", "Time", "Время"},
        {"Result Table/Card/Experience/Experience Caption", "Experience", "Опыт"},
    };
    // Gives null both for a missing object and for one without a Text, so the loop below can name
    // the path that failed.
    auto caption = [&](const char* path) {
      ink::GameObject* o = hud->Find(path);
      return o ? o->GetComponent<ink::Text>() : nullptr;
    };
    for (const Case& c : cases) {
      // Stops the test on the first missing caption, so the later loops may use the pointers
      // unchecked.
      ASSERT_NE(caption(c.path), nullptr) << c.path;
      EXPECT_EQ(caption(c.path)->text, c.english) << c.path;
    }
    // No tick follows the change: the captions must have their new text by the time the call
    // returns.
    service->ChangeLanguage(SystemLanguage::Russian);
    for (const Case& c : cases) EXPECT_EQ(caption(c.path)->text, c.russian) << c.path;
    service->ChangeLanguage(SystemLanguage::Arabic);
    // The field holds the shaped form, so the expected text goes through the same shaping before
    // it is compared.
    EXPECT_EQ(caption(cases[0].path)->text, ink::ShapeRightToLeft("إيقاف مؤقت"));
    EXPECT_EQ(caption(cases[0].path)->FontLanguage(), "Arabic");
  }
  // The folder setting and the cached preferences outlive this test, so both are put back for the
  // tests that run after it in the same process.
  ink::DataDir::Set({});
  ink::Preferences::Reload();
}

}  // namespace
}  // namespace inkfront
