// The menu on screens of every common shape, in a left-to-right and a right-to-left language:
// every control of the menu, its settings, the campaign map's two pages and the difficulty panel
// lies inside
// the window, and the captions follow a language change made while the menu is open. The frames
// are written as PNGs to $INKFRONT_TEST_OUTPUT (else the test's temporary folder) to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/render_system.h"
#include "engine/render/render_target.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "localization/localization_service.h"
#include "localization/system_language.h"
#include "meta/company_changer.h"
#include "support/menu_world.h"

namespace inkfront {
namespace {

using test::MenuWorld;

std::filesystem::path OutputDir() {
  const char* env = std::getenv("INKFRONT_TEST_OUTPUT");
  std::filesystem::path dir = env && *env ? std::filesystem::path(env) : std::filesystem::path(::testing::TempDir());
  std::filesystem::create_directories(dir);
  return dir;
}

struct Screen {
  const char* name;
  int width, height;
};

// Every active control lies wholly inside the window.
void ExpectControlsOnScreen(MenuWorld& m, const Screen& s, const std::string& view) {
  ink::UiSystem::Of(m.world).LayOut();
  int checked = 0;
  for (ink::Button* b : m.world.FindObjectsOfType<ink::Button>()) {
    const ink::ScreenRect r = b->Owner().GetComponent<ink::UiRect>()->Layout().Bounds();
    EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.Right() <= s.width + 0.5f && r.Bottom() <= s.height + 0.5f)
        << view << " " << s.name << ": '" << b->Owner().Name() << "' at " << r.x << "," << r.y << " " << r.w << "x" << r.h;
    ++checked;
  }
  EXPECT_GT(checked, 0) << view;
}

void Shoot(MenuWorld& m, const Screen& s, const std::string& file) {
  auto target = ink::HeadlessTarget::Create(s.width, s.height);
  ASSERT_TRUE(target);
  ink::RenderSystem& rs = ink::RenderSystem::Of(m.world);
  rs.SetTarget(target->Renderer(), target->Width(), target->Height());
  rs.DrawFrame();
  EXPECT_TRUE(target->SavePng((OutputDir() / file).string()));
  rs.SetTarget(nullptr, 0, 0);
  ink::UiSystem::Of(m.world).SetScreenSize({static_cast<float>(s.width), static_cast<float>(s.height)});
}

std::string Caption(MenuWorld& m, const std::string& button) {
  ink::GameObject* b = m.Find(button);
  ink::GameObject* caption = b ? b->Find("Caption") : nullptr;
  return caption ? caption->GetComponent<ink::Text>()->text : "<none>";
}

TEST(MenuScreens, EveryControlFitsWideAndSquareScreensInEnglishAndArabic) {
  const Screen screens[] = {{"16x9", 960, 540}, {"18x9", 1080, 540}, {"4x3", 720, 540}};
  for (const Screen& s : screens) {
    MenuWorld m(true, {static_cast<float>(s.width), static_cast<float>(s.height)});
    m.Open();
    for (const char* language : {"en", "ar"}) {
      const std::string tag = std::string(language) + "_" + s.name;
      if (std::string(language) == "ar") {
        ASSERT_NE(LocalizationService::Instance(), nullptr);
        ASSERT_TRUE(LocalizationService::Instance()->ChangeLanguage(SystemLanguage::Arabic));
        m.world.Tick(MenuWorld::kFrame);
        EXPECT_EQ(Caption(m, "Campaign Button"), LocalizationService::Translate("menu_campaign").value_or(""))
            << "captions follow the language at once";
      } else {
        EXPECT_EQ(Caption(m, "Campaign Button"), "Campaign");
      }
      ExpectControlsOnScreen(m, s, "menu");
      Shoot(m, s, "menu_" + tag + ".png");

      m.Tap(m.Find("Settings Button"));
      ink::GameObject* settings = m.Find("Settings Panel");
      ASSERT_NE(settings, nullptr);
      ink::GameObject* close = settings->Find("Shade/Card/Close Button");
      ASSERT_TRUE(close && close->ActiveInHierarchy()) << tag << ": the settings open over the menu";
      ExpectControlsOnScreen(m, s, "settings");
      Shoot(m, s, "settings_" + tag + ".png");
      m.Tap(close);
      ASSERT_FALSE(close->ActiveInHierarchy()) << tag;

      m.Tap(m.Find("Campaign Button"));
      ExpectControlsOnScreen(m, s, "map, Destroyer page");
      Shoot(m, s, "map_destroyer_" + tag + ".png");
      m.Tap(m.Find("Mission Tab"));
      ExpectControlsOnScreen(m, s, "map, Mission page");
      Shoot(m, s, "map_mission_" + tag + ".png");
      m.Tap(m.Find("Destroyer Tab"));
      m.Tap(&GameplayManager::Instance->companyChangersD[0]->Owner());
      ExpectControlsOnScreen(m, s, "difficulty panel");
      Shoot(m, s, "difficulty_" + tag + ".png");
      // Back out the way a player would, to the menu itself.
      m.Tap(m.Find("Difficulty Back Button"));
      m.Tap(m.Find("Back Button"));
      ASSERT_FALSE(GameplayManager::Instance->company->ActiveSelf()) << tag;
    }
    LocalizationService::Instance()->ChangeLanguage(SystemLanguage::English);
  }
}

}  // namespace
}  // namespace inkfront
