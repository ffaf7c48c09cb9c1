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
#include "localization/localization_service.h"
#include "localization/sheet_adapter.h"
#include "support/temp_dir.h"

namespace inkfront {
namespace {

using Json = nlohmann::json;

// The key of every bound caption of one authored object tree.
void CollectKeys(const Json& object, const std::string& file, std::set<std::string>& keys,
                 std::vector<std::string>& problems) {
  if (!object.is_object()) return;
  static const Json kNone = Json::array();
  const auto list = [&](const char* member) -> const Json& {
    const auto it = object.find(member);
    return it != object.end() && it->is_array() ? *it : kNone;
  };
  const Json* text = nullptr;
  const Json* binding = nullptr;
  for (const Json& c : list("components")) {
    if (c.value("type", "") == "Text") text = &c;
    if (c.value("type", "") == "UITextInterpreter") binding = &c;
  }
  if (binding) {
    const bool fromText = binding->value("TakeIdFromTextComponent", true);
    if (fromText && !text)
      problems.push_back(file + ": '" + object.value("name", "") + "' binds a caption but has no Text");
    else
      keys.insert(fromText ? text->value("text", "") : binding->value("localiztion_id", ""));
  }
  for (const Json& child : list("children")) CollectKeys(child, file, keys, problems);
}

TEST(BoundCaptions, EveryKeyBoundInScenesAndTemplatesIsInTheSheet) {
  const auto table = SheetAdapter::Read("localization", "Sheets");
  ASSERT_TRUE(table && table->contains("English"));
  std::set<std::string> keys;
  std::vector<std::string> problems;
  for (const char* folder : {"Prefabs", "Scenes"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ink::Assets::Root() / folder)) {
      if (entry.path().extension() != ".json") continue;
      const Json file = Json::parse(std::ifstream(entry.path()), nullptr, false);
      const std::string name = entry.path().filename().string();
      if (!file.is_object()) {
        problems.push_back(name + ": not a JSON object");
        continue;
      }
      if (file.contains("object")) CollectKeys(file["object"], name, keys, problems);
      for (const Json& o : file.value("objects", Json::array())) CollectKeys(o, name, keys, problems);
    }
  }
  EXPECT_TRUE(problems.empty()) << problems.front();
  EXPECT_TRUE(keys.contains("paused") && keys.contains("experience")) << "the HUD's captions are bound";
  for (const std::string& key : keys) EXPECT_TRUE(table->at("English").contains(key)) << key;
}

TEST(BoundCaptions, HudPauseAndResultCaptionsFollowTheLanguage) {
  RegisterAllComponents();
  ink::test::TempDir data;
  ink::DataDir::Set(data.Path());
  ink::Preferences::Reload();
  {
    ink::World world;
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
    auto caption = [&](const char* path) {
      ink::GameObject* o = hud->Find(path);
      return o ? o->GetComponent<ink::Text>() : nullptr;
    };
    for (const Case& c : cases) {
      ASSERT_NE(caption(c.path), nullptr) << c.path;
      EXPECT_EQ(caption(c.path)->text, c.english) << c.path;
    }
    service->ChangeLanguage(SystemLanguage::Russian);
    for (const Case& c : cases) EXPECT_EQ(caption(c.path)->text, c.russian) << c.path;
    service->ChangeLanguage(SystemLanguage::Arabic);
    EXPECT_EQ(caption(cases[0].path)->text, ink::ShapeRightToLeft("إيقاف مؤقت"));
    EXPECT_EQ(caption(cases[0].path)->FontLanguage(), "Arabic");
  }
  ink::DataDir::Set({});
  ink::Preferences::Reload();
}

}  // namespace
}  // namespace inkfront
