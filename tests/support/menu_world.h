#pragma once
// The real "Menu" scene in a prepared game world, with a fresh data folder and a fresh start
// profile (a new run), and a finger that taps controls where they are on screen.
#include <gtest/gtest.h>

#include <string>

#include "temp_dir.h"
#include "app/battle_world.h"
#include "app/registration.h"
#include "battle/level.h"
#include "core/user_so.h"
#include "engine/input/input.h"
#include "engine/object/assets.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/storage/data_dir.h"
#include "engine/storage/preferences.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "meta/game_data.h"
#include "meta/gameplay_manager.h"
#include "meta/start_profile.h"

namespace inkfront::test {

struct MenuWorld {
  static constexpr float kFrame = 1.0f / 60.0f;

  ink::test::TempDir data;
  ink::World world;

  // `seenBefore`: the player has started the game before (the training level is behind them).
  explicit MenuWorld(bool seenBefore = true, ink::Vec2 screen = {1920, 1080}) {
    ink::Assets::SetRoot({});
    RegisterAllComponents();
    LoadGameData();
    *StartProfile(PATH_START_PROFILE) = LoadUserSO(PATH_START_PROFILE);
    GameplayManager::SceneName.clear();
    Level::LevelData = {};
    ink::DataDir::Set(data.Path());
    ink::Preferences::Reload();
    if (seenBefore) ink::Preferences::SetInt(GameplayManager::PREF_TRAIN_MAP, 1);
    PrepareGameWorld(world);
    ink::UiSystem::Of(world).SetScreenSize(screen);
  }

  // Loads the menu and runs its first frame.
  void Open() {
    ASSERT_TRUE(world.LoadSceneNow("Menu"));
    world.Tick(kFrame);
  }
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) world.Tick(kFrame);
  }

  // An active object by name, or null (and a failure).
  ink::GameObject* Find(const std::string& name) {
    ink::GameObject* o = world.FindByName(name);
    if (!o) ADD_FAILURE() << "no active object '" << name << "'";
    return o;
  }

  // A tap at the centre of `control` as laid out on screen: press in one frame, lift in the
  // next. Whatever is on top there gets it, as with a real finger.
  void Tap(ink::GameObject* control) { Press(control, false); }
  // The same with a finger on a touch screen.
  void Touch(ink::GameObject* control) { Press(control, true); }

  void Press(ink::GameObject* control, bool finger) {
    ASSERT_NE(control, nullptr);
    auto* rect = control->GetComponent<ink::UiRect>();
    ASSERT_NE(rect, nullptr) << control->Name();
    ink::UiSystem::Of(world).LayOut();
    const ink::ScreenRect b = rect->Layout().Bounds();
    const ink::Vec2 at{b.x + b.w / 2, b.y + b.h / 2};
    if (finger) {
      ink::Input::InjectTouchBegin(1, at);
      world.Tick(kFrame);
      ink::Input::InjectTouchEnd(1, at);
      world.Tick(kFrame);
      return;
    }
    ink::Input::InjectPointerMove(at);
    ink::Input::InjectPointerButton(ink::kMouseLeft, true, at);
    world.Tick(kFrame);
    ink::Input::InjectPointerButton(ink::kMouseLeft, false, at);
    world.Tick(kFrame);
  }
};

}  // namespace inkfront::test
