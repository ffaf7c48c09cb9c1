// Pausing a real battle: the bound keys and the gamepad's Start toggle the pause panel, a lost
// focus or a minimised window pauses, a paused battle takes no orders, and the panel's buttons
// restart the level or leave for a scene that may not exist without tearing the battle down.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/shipped_battle.h"
#include "app/battle_world.h"
#include "app/registration.h"
#include "battle/level.h"
#include "battle/pause_panel.h"
#include "creatures/player.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/object/assets.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/object/world.h"
#include "engine/time/clock.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "localization/localization_service.h"
#include "meta/game_data.h"
#include "weapons/gun.h"

namespace inkfront {
namespace {

using Battle = test::ShippedBattle;

TEST(BattlePause, EscapePAndTheGamepadsStartToggleThePanelWhichSaysPausedInTheLanguage) {
  Battle b;
  ASSERT_TRUE(Level::Instance);
  ASSERT_TRUE(b.level().popUpPause);
  ASSERT_TRUE(b.level().Owner().GetComponent<PausePanel>());
  b.level().Pause();
  b.Frames(2);  // the captions take their language on their first frame
  // Finds a text by its own object's name or by its parent's, since a button's label may sit on a
  // child of the button. "(none)" makes a missing caption fail with a readable mismatch.
  auto caption = [&](const char* object) -> std::string {
    for (ink::Text* t : b.level().popUpPause->GetComponentsInChildren<ink::Text>())
      if (t->Owner().Name() == object || (t->Owner().Parent() && t->Owner().Parent()->Name() == object)) return t->text;
    return "(none)";
  };
  EXPECT_EQ(caption("Paused Caption"), "Paused");
  EXPECT_EQ(caption("Restart Button"), "Restart");
  EXPECT_EQ(caption("Menu Button"), "Menu");
  b.level().UnPause();
  b.Frames(2);
  // Each entry sends one control down or up according to its flag, so the three inputs can share
  // the checks below.
  const std::function<void(bool)> presses[] = {
      [](bool d) { ink::Input::InjectKey(ink::Key::Escape, d); },
      [](bool d) { ink::Input::InjectKey(ink::Key::P, d); },
      [](bool d) { ink::Input::InjectGamepadButton(ink::GamepadButton::Start, d); },
  };
  // The same press opens and then closes the panel, which also leaves the battle running for the
  // next input.
  for (const auto& press : presses) {
    b.Tap(press);
    EXPECT_TRUE(b.level().IsPause);
    EXPECT_EQ(ink::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(b.level().popUpPause->ActiveSelf());
    b.Tap(press);
    EXPECT_FALSE(b.level().IsPause);
    // Resuming must return to the level's own time scale, which need not be 1.
    EXPECT_EQ(ink::Time::TimeScale(), b.level().TimeScaleLevel);
    EXPECT_FALSE(b.level().popUpPause->ActiveSelf());
  }
}

TEST(BattlePause, AFingerOnThePauseButtonStopsTheTrainingsTime) {
  Battle b("Training");
  ink::GameObject* button = b.world.FindByName("Pause Button");
  ASSERT_NE(button, nullptr);
  auto* rect = button->GetComponent<ink::UiRect>();
  ASSERT_NE(rect, nullptr);
  // Screen bounds come from the layout, so it has to run before they are read.
  ink::UiSystem::Of(b.world).LayOut();
  const ink::ScreenRect r = rect->ScreenBounds();
  // The middle of the button: with x 1200 and width 60 the finger lands at 1230.
  const ink::Vec2 at{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
  b.Tap([&](bool down) {
    if (down) {
      ink::Input::InjectTouchBegin(1, at);
    } else {
      ink::Input::InjectTouchEnd(1, at);
    }
  });
  EXPECT_TRUE(b.level().IsPause);
  const double before = ink::Time::GameTime();
  b.Frames(60);
  // Exact equality is intended: with the time scale at zero, sixty frames must add nothing at all.
  EXPECT_EQ(ink::Time::GameTime(), before) << "no game time passes under the pause panel";
  EXPECT_TRUE(b.level().popUpPause->ActiveSelf());
}

TEST(BattlePause, LosingFocusOrBeingMinimisedPausesAndAPausedBattleTakesNoOrders) {
  // A battle that is already paused could not show what the second cause does, so each gets a
  // fresh one.
  for (bool minimised : {false, true}) {
    Battle b;
    if (minimised)
      b.world.NotifyPause(true);
    else
      b.world.NotifyFocus(false);
    EXPECT_TRUE(b.level().IsPause) << (minimised ? "minimised" : "focus lost");
    // Coming back does not resume by itself: the player finds the panel.
    b.world.NotifyFocus(true);
    // Both return signals are sent whichever one caused the pause, so neither may resume the
    // battle.
    b.world.NotifyPause(false);
    EXPECT_TRUE(b.level().IsPause);
    Player* player = b.world.FindObjectOfType<Player>();
    ASSERT_TRUE(player && player->Gun);
    // L is the key that shoots to the right in a running battle.
    ink::Input::InjectKey(ink::Key::L, true);
    b.Frames(3);
    EXPECT_FALSE(player->Gun->IsFire()) << "fire waits for the panel to close";
    // Input is shared by the whole process; a key left down would still be held when the next
    // battle starts.
    ink::Input::InjectKey(ink::Key::L, false);
    b.Frames(1);
  }
}

TEST(BattlePause, RestartPlaysTheLevelAgainAndAMissingSceneIsLoggedWithoutTearingDown) {
  Battle b;
  b.level().Pause();
  // Drops earlier lines, so the error found below can only come from this attempt.
  ink::Log::Clear();
  // A handle, not an address: the new level may be built where the old one lived.
  const ink::Ref<Level> before(Level::Instance);
  ASSERT_TRUE(before);
  EXPECT_FALSE(b.level().LoadSceneByName("No Such Scene"));
  // A scene change may wait for the next frame, so the battle is checked only after frames have
  // run.
  b.Frames(2);
  EXPECT_TRUE(ink::Log::Contains("scene 'No Such Scene' does not exist", ink::LogLevel::Error));
  EXPECT_TRUE(before) << "the battle is still there";
  EXPECT_EQ(Level::Instance, before.Get());
  EXPECT_EQ(b.world.ActiveSceneName(), "Destroyer 1");

  // Called by name, the way a button set up in scene data reaches it; the result tells whether
  // such a method is bound.
  EXPECT_TRUE(b.level().CallMethod("Restart"));
  b.Frames(2);
  // The restart replaces the Level object, so from here the test goes through Level::Instance
  // again and uses nothing taken before.
  ASSERT_TRUE(Level::Instance);
  EXPECT_FALSE(before) << "a fresh level: the old one is gone";
  EXPECT_EQ(b.world.ActiveSceneName(), "Destroyer 1");
  EXPECT_FALSE(Level::Instance->IsPause);
  // The battle was paused when it restarted, so this shows that the zero time scale does not carry
  // over into the new level.
  EXPECT_EQ(ink::Time::TimeScale(), 1.0f);
  EXPECT_TRUE(Level::Instance->CallMethod("LoadMenu")) << "bound for the pause panel's menu button";
}

}  // namespace
}  // namespace inkfront
