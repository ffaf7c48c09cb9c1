// The rating prompt from its real template: which won levels bring it, once a run, never after the
// store page opened; the stars; and the store page going through the URL opener.
#include <gtest/gtest.h>

#include <memory>

#include "app/registration.h"
#include "engine/app/url_opener.h"
#include "engine/base/log.h"
#include "engine/object/game_object.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"
#include "engine/storage/data_dir.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "meta/rate_manager.h"
#include "support/temp_dir.h"

namespace inkfront {
namespace {

class RatePrompt : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAllComponents();
    ink::DataDir::Set(data_.Path());
    ink::Preferences::Reload();
    NewRun();
    ink::Log::Clear();
  }
  void TearDown() override {
    world_.reset();
    ink::Preferences::Reload();
    ink::DataDir::Set({});
    NewRun();
  }
  static void NewRun() {
    RateManager::isOpen = false;
    RateManager::lastOpenedLevel = 0;
  }
  // The menu comes up with the prompt's template; true when the prompt shows.
  bool MenuShowsPrompt() {
    world_.reset();  // one world at a time: the newest is the current one
    world_ = std::make_unique<ink::World>();
    ink::GameObject* root = ink::Instantiate("Prefabs/Menu/Rate Panel");
    EXPECT_NE(root, nullptr);
    rate_ = root ? root->GetComponent<RateManager>() : nullptr;
    if (!rate_) return false;
    world_->Tick(1 / 60.f);
    return rate_->panel->ActiveInHierarchy();
  }

  ink::test::TempDir data_;
  std::unique_ptr<ink::World> world_;
  RateManager* rate_ = nullptr;
};

TEST_F(RatePrompt, ShowsAfterLevelsOneFiveTenAndFifteenOnly) {
  struct Case {
    int won;
    bool shown;
  };
  for (const Case c : {Case{1, true}, Case{5, true}, Case{10, true}, Case{15, true}, Case{0, false},
                       Case{2, false}, Case{6, false}, Case{16, false}, Case{-5, false}}) {
    NewRun();
    RateManager::lastOpenedLevel = c.won;
    EXPECT_EQ(MenuShowsPrompt(), c.shown) << "after level " << c.won;
    EXPECT_EQ(RateManager::isOpen, c.shown) << c.won;
    EXPECT_EQ(RateManager::lastOpenedLevel, c.shown ? 0 : c.won) << c.won;
  }
}

TEST_F(RatePrompt, ShowsOncePerRunAndNeverAfterTheStorePageOpened) {
  RateManager::lastOpenedLevel = 1;
  ASSERT_TRUE(MenuShowsPrompt());
  rate_->Close();
  RateManager::lastOpenedLevel = 5;  // a later qualifying win in the same run
  EXPECT_FALSE(MenuShowsPrompt());

  NewRun();
  RateManager::lastOpenedLevel = 10;
  ASSERT_TRUE(MenuShowsPrompt());
  rate_->rateButton->onClick();
  EXPECT_TRUE(ink::Log::Contains("would open URL: https://", ink::LogLevel::Info));
  EXPECT_EQ(ink::Preferences::GetInt(RateManager::KEY_RATE), 1);
  EXPECT_FALSE(rate_->panel->ActiveSelf());

  NewRun();
  ink::Preferences::Reload();  // a later start reads the stored key
  RateManager::lastOpenedLevel = 15;
  EXPECT_FALSE(MenuShowsPrompt());
}

TEST_F(RatePrompt, AStorePageThatIsNotHttpsIsRefusedAndAsksAgain) {
  RateManager::lastOpenedLevel = 5;
  ASSERT_TRUE(MenuShowsPrompt());
  rate_->storePageUrl = "http://example.com/inkfront";
  rate_->OpenUrl();
  EXPECT_TRUE(ink::Log::Contains("refused to open 'http://example.com/inkfront'", ink::LogLevel::Warning));
  EXPECT_FALSE(ink::Preferences::HasKey(RateManager::KEY_RATE));
  EXPECT_TRUE(rate_->panel->ActiveSelf()) << "the prompt stays for another choice";
}

TEST_F(RatePrompt, PressedStarAndThoseBeforeItTurnYellow) {
  RateManager::lastOpenedLevel = 1;
  ASSERT_TRUE(MenuShowsPrompt());
  ASSERT_EQ(rate_->stars.size(), 5u);
  auto yellow = [&] {
    int n = 0;
    for (const auto& star : rate_->stars) n += star->sprite == rate_->spriteYellow;
    return n;
  };
  EXPECT_EQ(yellow(), 0);
  for (int pressed : {4, 2, 5, 1}) {
    rate_->stars[pressed - 1]->Owner().GetComponent<ink::Button>()->onClick();
    EXPECT_EQ(yellow(), pressed);
    EXPECT_EQ(rate_->stars[pressed - 1]->sprite, rate_->spriteYellow);
    if (pressed < 5) {
      EXPECT_EQ(rate_->stars[pressed]->sprite, rate_->spriteBlack);
    }
  }
}

}  // namespace
}  // namespace inkfront
