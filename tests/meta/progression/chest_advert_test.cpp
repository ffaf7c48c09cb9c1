// The chest panel's advert button in the real menu, with the run's advert manager fed by a
// scripted advert service: an advert watched to the end gives one key, one closed early gives
// none, and without a ready advert the button is off and pressing it shows nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "adverts/ads_manager.h"
#include "adverts/scripted_advert_provider.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/chest/chest_manager.h"
#include "meta/chest/chest_menu.h"
#include "support/menu_world.h"

namespace inkfront::test {
namespace {

// A fresh run's menu whose advert manager is fed by a scripted advert service.
struct ChestAdvertMenu {
  MenuWorld m;
  ScriptedAdvertProvider* adverts = nullptr;
  ink::GameObject* button = nullptr;

  // The menu with the given advert service, the chest panel opened from its bottom button.
  void Open(const ScriptedAdvertProvider::Script& script) {
    ASSERT_NE(AdsManager::Instance, nullptr) << "the game world brings the run's advert manager";
    auto provider = std::make_unique<ScriptedAdvertProvider>();
    provider->script = script;
    adverts = provider.get();
    AdsManager::Instance->SetProvider(std::move(provider));
    m.Open();
    ASSERT_EQ(m.world.ActiveSceneName(), "Menu");
    ASSERT_EQ(AdsManager::Instance->Provider(), adverts) << "the manager survives the menu's loading";
    m.Tap(m.Find("Chests Button"));
    button = m.Find("Advert Button");
    ASSERT_NE(button, nullptr);
  }
  bool Usable() const { return button->GetComponent<ink::Button>()->interactable; }
  const std::string& Picture() const { return button->GetComponent<ink::Image>()->sprite; }
  int Shows() const { return static_cast<int>(std::count(adverts->calls.begin(), adverts->calls.end(), "show")); }
  int Keys() const { return ChestManager::User().KeyCount; }
};

TEST(ChestAdvert, AnAdvertWatchedToTheEndGivesOneKeyAndOneClosedEarlyGivesNone) {
  struct Case {
    bool closeEarly;
    int keysAfter;
    const char* text;
  };
  for (const Case c : {Case{false, 1, "1/6"}, Case{true, 0, "0/6"}}) {
    SCOPED_TRACE(c.closeEarly ? "closed early" : "watched to the end");
    ChestAdvertMenu p;
    p.Open({.loadSeconds = 0.5f, .advertSeconds = 3, .closeEarly = c.closeEarly});
    p.m.Run(1);  // the advert loads
    const ChestMenu* menu = p.m.Find("Chests")->GetComponent<ChestMenu>();
    ASSERT_TRUE(p.Usable());
    EXPECT_EQ(p.Picture(), menu->activeButton);
    ASSERT_EQ(p.Keys(), 0);

    p.m.Tap(p.button);
    EXPECT_EQ(p.Shows(), 1);
    EXPECT_TRUE(p.adverts->Playing());
    EXPECT_FALSE(p.Usable()) << "no second advert while one plays";
    EXPECT_EQ(p.Picture(), menu->inactiveButton);
    p.m.Run(3.2f);
    EXPECT_FALSE(p.adverts->Playing());
    EXPECT_EQ(p.Keys(), c.keysAfter);
    EXPECT_EQ(menu->textAmountKeys->text, c.text);

    p.m.Run(1);  // the next advert loads and the button is usable again
    EXPECT_TRUE(p.Usable());
    EXPECT_EQ(p.Keys(), c.keysAfter) << "one advert, at most one key";
  }
}

TEST(ChestAdvert, WithoutAReadyAdvertTheButtonIsOffAndATapShowsNothing) {
  ChestAdvertMenu p;
  p.Open({.loadSeconds = 1000});
  p.m.Run(2);
  EXPECT_FALSE(p.Usable());
  EXPECT_EQ(p.Picture(), p.m.Find("Chests")->GetComponent<ChestMenu>()->inactiveButton);
  p.m.Tap(p.button);
  p.m.Run(6);
  EXPECT_EQ(p.Shows(), 0);
  EXPECT_EQ(p.Keys(), 0);
}

}  // namespace
}  // namespace inkfront::test
