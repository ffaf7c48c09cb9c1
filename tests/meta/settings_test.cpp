// The settings panel: the blood default over several starts, each toggle applied at once to its
// static, the profile and the sound, the camera shake of the real explosion effect, and the panel
// template the menu shows (toggles, close button, language buttons).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "app/registration.h"
#include "core/user_so.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"
#include "engine/render/camera.h"
#include "engine/storage/data_dir.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_navigator.h"
#include "localization/language_picker.h"
#include "localization/localization_service.h"
#include "meta/gameplay_manager.h"
#include "meta/settings.h"
#include "support/temp_dir.h"
#include "weapons/splash.h"

namespace inkfront {
namespace {

// A run of the game: the profile and the preference file outlive it, as the save file and the
// preference store do.
class SettingsRuns : public ::testing::Test {
 protected:
  // The data folder is set before the preferences are reloaded, so they are read from this test's
  // folder. The blood test calls this again for each case to get a fresh profile.
  void SetUp() override {
    RegisterAllComponents();
    ink::DataDir::Set(data_.Path());
    ink::Preferences::Reload();
    profile_ = std::make_shared<UserSO>();  // Blood off, as the start profile has it
    GameplayManager::SetUser(profile_);
  }
  // The values in Settings are statics and would carry over into later tests of the same program.
  // Blood is set last and by hand, because a default profile has it off.
  void TearDown() override {
    world_.reset();
    ink::Preferences::Reload();
    ink::DataDir::Set({});
    GameplayManager::SetUser(std::make_shared<UserSO>());
    Settings::ApplyProfile(UserSO{});
    Settings::Blood = true;
  }

  // A new run whose menu holds a settings panel with every toggle (authored on) and the menu music.
  Settings* StartRun() {
    // The old world ends before the new one is made, and the preferences are read again, so a run
    // knows of the one before only through the profile and what was really stored.
    world_.reset();
    ink::Preferences::Reload();
    world_ = std::make_unique<ink::World>();
    // The panel's fields are filled after it is added, so creation is batched: toggles and music
    // source are in place before the panel runs.
    world_->BeginBatch();
    ink::GameObject* root = world_->CreateObject("Settings");
    // Six places for five toggles: place 2 stays null and is passed to the panel like that, as the
    // real template has it. Resetting the list also drops pointers into the previous world.
    toggles_.assign(6, nullptr);
    for (std::size_t i : {Settings::kToggleSound, Settings::kToggleBlood, Settings::kToggleMusic,
                          Settings::kToggleShaking, Settings::kToggleTarget}) {
      toggles_[i] = world_->CreateObject("Toggle " + std::to_string(i), root)->AddComponent<ink::Toggle>();
      // Authored on, so a toggle that shows off after the start must have been set from the
      // profile.
      toggles_[i]->isOn = true;
    }
    music_ = world_->CreateObject("Music", root)->AddComponent<ink::AudioSource>();
    // Neither 0 nor 1, the two volumes the music test expects, so a volume the panel did not set
    // would be noticed.
    music_->volume = 0.5f;
    auto* settings = root->AddComponent<Settings>();
    for (ink::Toggle* t : toggles_) settings->toggles.emplace_back(t);
    settings->audioSourceMusic = music_;
    world_->EndBatch();
    world_->Tick(1 / 60.f);
    return settings;
  }
  // Asks the current world, which is a new one after each StartRun; a silence seen there was
  // applied by that run.
  float Listener() { return ink::AudioSystem::Of(*world_).ListenerVolume(); }

  ink::test::TempDir data_;
  std::shared_ptr<UserSO> profile_;
  std::unique_ptr<ink::World> world_;
  std::vector<ink::Toggle*> toggles_;
  ink::AudioSource* music_ = nullptr;
};

// Blood starts off as in the profile, and from the second start on it defaults to on, until the
// player uses the toggle once; from then on the player's choice stands. Untouched runs show off,
// on, on; switched on and then off again, the third and fourth runs still show off.
TEST_F(SettingsRuns, BloodIsAsTheProfileFirstThenOnUntilThePlayerTouchesTheToggle) {
  // Per run: what the player sets the blood toggle to (if anything), and the blood shown at the
  // start of that run.
  struct Run {
    // Empty means the player leaves the toggle alone in that run, which is not the same as setting
    // it to the value it shows.
    std::optional<bool> playerSets;
    bool shownAtStart;
  };
  struct Case {
    const char* name;
    std::vector<Run> runs;
  };
  const Case cases[] = {
      {"never touched: off at first, on from the second start", {{{}, false}, {{}, true}, {{}, true}}},
      {"switched on in the first run", {{true, false}, {{}, true}, {{}, true}}},
      {"switched on and off again: stays off", {{true, false}, {false, true}, {{}, false}, {{}, false}}},
      {"switched off in the second run: stays off", {{{}, false}, {false, true}, {{}, false}}},
  };
  for (const Case& c : cases) {
    // Only the fixture's own SetUp ran before the first case, so later cases need a new profile
    // and an empty preference store to be a first start again.
    SetUp();
    ink::Preferences::DeleteAll();
    for (std::size_t run = 0; run < c.runs.size(); ++run) {
      StartRun();
      ink::Toggle& blood = *toggles_[Settings::kToggleBlood];
      EXPECT_EQ(blood.isOn, c.runs[run].shownAtStart) << c.name << ", run " << run + 1;
      EXPECT_EQ(Settings::Blood, c.runs[run].shownAtStart) << c.name << ", run " << run + 1;
      if (c.runs[run].playerSets) {
        // Setting the opposite first makes the second call a real change, whatever the toggle
        // showed before.
        blood.SetIsOn(!*c.runs[run].playerSets);
        blood.SetIsOn(*c.runs[run].playerSets);
        EXPECT_EQ(profile_->Blood, *c.runs[run].playerSets) << c.name;
        // Asks the splash code itself, so the static is shown to reach its user without a restart.
        EXPECT_EQ(Bleeds("enemy", false), *c.runs[run].playerSets) << c.name << ": splashes follow at once";
      }
    }
    EXPECT_TRUE(ink::Preferences::HasKey(Settings::KEY_BLOOD_FIRST));
  }
}

TEST_F(SettingsRuns, SoundOffSilencesAtOnceAndTheNextStartKeepsItOff) {
  StartRun();
  EXPECT_EQ(Listener(), 1.f);
  toggles_[Settings::kToggleSound]->SetIsOn(false);
  EXPECT_EQ(Listener(), 0.f);
  EXPECT_FALSE(profile_->Sound);
  EXPECT_FALSE(Settings::Sound);

  // A new world with a toggle authored on: the off state and the silence below can only come from
  // the profile.
  StartRun();
  EXPECT_FALSE(toggles_[Settings::kToggleSound]->isOn);
  EXPECT_EQ(Listener(), 0.f);
  toggles_[Settings::kToggleSound]->SetIsOn(true);
  EXPECT_EQ(Listener(), 1.f);
}

TEST_F(SettingsRuns, EachToggleSetsItsStaticAndProfileField) {
  // Pairs a toggle with the address of its static and a pointer to its profile member, so one loop
  // checks that a toggle reaches both.
  struct Case {
    std::size_t toggle;
    bool* setting;
    bool UserSO::*field;
  };
  const Case cases[] = {
      {Settings::kToggleMusic, &Settings::Music, &UserSO::Music},
      {Settings::kToggleShaking, &Settings::CameraShaking, &UserSO::CameraShaking},
      {Settings::kToggleTarget, &Settings::Target, &UserSO::Target},
  };
  profile_->Target = true;
  StartRun();
  for (const Case& c : cases) {
    // Off comes first because the toggles start on; that way both steps are changes.
    for (bool on : {false, true}) {
      toggles_[c.toggle]->SetIsOn(on);
      EXPECT_EQ(*c.setting, on) << c.toggle;
      EXPECT_EQ((*profile_).*c.field, on) << c.toggle;
    }
  }
  toggles_[Settings::kToggleMusic]->SetIsOn(false);
  EXPECT_EQ(music_->volume, 0.f);
  toggles_[Settings::kToggleMusic]->SetIsOn(true);
  // Switching music back on gives full volume, not the 0.5 the source was authored with.
  EXPECT_EQ(music_->volume, 1.f);
}

TEST_F(SettingsRuns, ExplosionShakesTheCameraOnlyWithCameraShakeOn) {
  // The same explosion in both passes, each in a new world, so the profile's flag is the one thing
  // that differs.
  for (bool on : {true, false}) {
    profile_->CameraShaking = on;
    StartRun();
    auto* camera = world_->CreateObject("Main Camera")->AddComponent<ink::Camera>();
    camera->Owner().SetTag("MainCamera");
    ASSERT_NE(ink::Instantiate("Prefabs/Effects/boom_grenade", ink::Vec3{0, 1, 0}), nullptr);
    world_->Tick(1 / 60.f);
    world_->Tick(1 / 60.f);
    EXPECT_EQ(camera->Shaking(), on);
    // The offset is checked beside the flag: with shaking on the view must really move, and with
    // it off it must stay exactly still.
    EXPECT_EQ(camera->ShakeOffset() != ink::Vec2{}, on);
    // Sixty ticks of 1/60 s make one second, by which time the shake has to be over and the offset
    // back to exactly zero.
    for (int i = 0; i < 60; ++i) world_->Tick(1 / 60.f);
    EXPECT_FALSE(camera->Shaking()) << "a shake fades out";
    EXPECT_EQ(camera->ShakeOffset(), ink::Vec2{});
  }
}

TEST_F(SettingsRuns, PanelTemplateBindsTogglesCloseButtonAndLanguages) {
  StartRun();
  world_->BeginBatch();
  auto* localization = world_->CreateObject("Localization")->AddComponent<LocalizationService>();
  localization->isSave = false;
  localization->useInspectorLanguage = true;
  ink::GameObject* canvas = world_->CreateObject("Canvas");
  canvas->AddComponent<ink::Canvas>();
  world_->EndBatch();
  // This is a second panel beside the one StartRun built. From here on the test goes through the
  // template's own toggles, not those in toggles_.
  ink::GameObject* panel = ink::Instantiate("Prefabs/Menu/Settings Panel", canvas);
  ASSERT_NE(panel, nullptr);
  auto* settings = panel->GetComponent<Settings>();
  ASSERT_NE(settings, nullptr);
  ASSERT_EQ(settings->toggles.size(), 6u);
  EXPECT_FALSE(settings->toggles[2]) << "no toggle in the unused place";
  for (std::size_t i : {0, 1, 3, 4, 5}) EXPECT_TRUE(settings->toggles[i]) << i;
  settings->Open();
  world_->Tick(1 / 60.f);
  world_->Tick(1 / 60.f);

  settings->toggles[Settings::kToggleSound]->SetIsOn(false);
  EXPECT_EQ(Listener(), 0.f);

  ink::GameObject* title = panel->Find("Shade/Card/Title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->GetComponent<ink::Text>()->text, "Settings");
  auto* picker = panel->GetComponentInChildren<LanguagePicker>();
  ASSERT_NE(picker, nullptr);
  // Compared with the shipped list rather than a number, so a language added to the sheet without
  // a button fails here.
  ASSERT_EQ(picker->Buttons().size(), ShippedLanguages().size()) << "every language of the sheet";
  for (const auto& entry : picker->Buttons()) {
    if (entry.systemLanguage != SystemLanguage::Russian) continue;
    EXPECT_EQ(entry.button->Owner().Find("Label")->GetComponent<ink::Text>()->text, "Русский");
    // Runs the button's handler directly, without pointer input; what is under test is the
    // binding, not the hit area.
    entry.button->onClick();
  }
  EXPECT_EQ(LocalizationService::CurrentLanguage().MainId, "Russian");
  // The same text object as before the click: the open panel is translated in place, without being
  // built again.
  EXPECT_EQ(title->GetComponent<ink::Text>()->text, "Настройки");

  panel->Find("Shade/Card/Close Button")->GetComponent<ink::Button>()->onClick();
  EXPECT_FALSE(settings->panel->ActiveSelf());
}

TEST_F(SettingsRuns, KeysDriveTheRealPanelFocusSoundToggleAndClose) {
  StartRun();
  // Has to be in the world before the first key is injected below.
  ink::Input::Install(*world_);
  ink::UiNavigator& navigator = ink::UiNavigator::Of(*world_);
  ink::GameObject* canvas = world_->CreateObject("Canvas");
  canvas->AddComponent<ink::Canvas>();
  ink::GameObject* panel = ink::Instantiate("Prefabs/Menu/Settings Panel", canvas);
  ASSERT_NE(panel, nullptr);
  auto* settings = panel->GetComponent<Settings>();
  settings->Open();
  world_->Tick(1 / 60.f);
  // Holds the key down for one frame and up for the next. The frame with the key up lets a second
  // press of the same key, as with Down below, count as a new one.
  auto press = [&](ink::Key k) {
    ink::Input::InjectKey(k, true);
    world_->Tick(1 / 60.f);
    ink::Input::InjectKey(k, false);
    world_->Tick(1 / 60.f);
  };
  // Nothing has the focus yet, so the first arrow key picks a control instead of moving on from
  // one.
  press(ink::Key::Down);
  ASSERT_NE(navigator.Focused(), nullptr);
  EXPECT_EQ(navigator.Focused(), settings->toggles[Settings::kToggleSound].Get()) << "the panel's first control";
  // The sound toggle was on, so pressing it switches the sound off, through the same path as a
  // click: profile and listener both follow.
  press(ink::Key::Return);
  EXPECT_FALSE(profile_->Sound);
  EXPECT_EQ(Listener(), 0.f);
  press(ink::Key::Down);
  EXPECT_EQ(navigator.Focused(), settings->toggles[Settings::kToggleBlood].Get());
  press(ink::Key::Escape);
  EXPECT_FALSE(settings->panel->ActiveSelf()) << "back presses the close button";
}

}  // namespace
}  // namespace inkfront
