/*
 * Plays small JSON state machines on UI objects and checks the poses they leave on rectangles,
 * canvas groups, images and plain transforms. The fixture gives one panel an animator whose
 * controller is parsed from a string, then ticks the world so that the animator starts. Tests
 * steer it with Play or SetBool, move time through world ticks, and read the animated components
 * directly. The AnimationData tests need no world: they check the parser's error messages and that
 * two controller assets load.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/object/assets.h"
#include "engine/ui/animator.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "ui_fixture.h"

namespace ink {
namespace {

// Idle slides x from 0 to 100 in one second and loops. Open runs once for two seconds, fading in
// while it turns to 90 degrees. The lengths differ so that a mix-up of seconds and fractions
// shows: half of Open is one second.
constexpr const char* kController = R"({"version": 1, "default": "Idle",
  "states": [
    {"name": "Idle", "length": 1, "loop": true,
     "tracks": [{"property": "position", "keys": [{"time": 0, "value": [0, 0]}, {"time": 1, "value": [100, 0]}]}]},
    {"name": "Open", "length": 2,
     "tracks": [{"property": "opacity", "keys": [{"time": 0, "value": 0}, {"time": 2, "value": 1}]},
                {"property": "rotation", "easing": "easeInOut", "keys": [{"time": 0, "value": 0}, {"time": 2, "value": 90}]}]}],
  "transitions": [{"from": "Idle", "to": "Open", "bool": "open", "value": true}]})";

class AnimatorTest : public test::UiFixture {
 protected:
  AnimatorTest() {
    Log::MuteEcho();
    Log::Clear();
    panel = Rect("Panel", {0.5f, 0.5f}, {}, {100, 100});
    group = panel->AddComponent<CanvasGroup>();
    animator = panel->AddComponent<Animator>();
    // The second argument is the name that parse errors carry; no file is read, since the JSON is
    // passed in.
    animator->SetController(std::make_shared<AnimatorController>(ParseAnimatorController(kController, "test.json")));
    world.Tick(0);  // Start enters the default state
  }
  // The world clamps a frame to a third of a second; long waits are many frames.
  void Advance(float seconds) {
    // Steps of at most 0.25 s stay under the clamp, so no time is lost: 0.6 becomes 0.25, 0.25 and
    // 0.1. The small threshold stops rounding leftovers from adding another frame.
    for (; seconds > 1e-6f; seconds -= 0.25f) world.Tick(std::min(seconds, 0.25f));
  }
  Vec2 Position() const { return panel->GetComponent<UiRect>()->anchoredPosition; }
  GameObject* panel;
  CanvasGroup* group;
  Animator* animator;
};

TEST_F(AnimatorTest, PlaysFromAFractionByEitherName) {
  EXPECT_EQ(animator->CurrentState(), "Idle");
  // The "Base Layer." prefix is accepted and dropped. The last argument is a fraction of the
  // state's length, so 0.5 starts Open at 1 s of its 2 s.
  animator->Play("Base Layer.Open", -1, 0.5f);
  EXPECT_TRUE(animator->IsInState("Open"));
  EXPECT_FLOAT_EQ(group->alpha, 0.5f);                                     // applied at once
  EXPECT_FLOAT_EQ(panel->GetTransform().LocalEulerAngles().z, 45);         // ease-in-out is symmetric
  Advance(0.5f);
  // 1 s + 0.5 s is 1.5 s of 2 s, and the opacity track is linear, giving 0.75.
  EXPECT_FLOAT_EQ(group->alpha, 0.75f);
  Advance(5);  // past the end of a state that does not loop: holds its last pose
  EXPECT_FLOAT_EQ(group->alpha, 1);
  animator->Play("Idle", 0, 0.25f);
  EXPECT_FLOAT_EQ(Position().x, 25);
  Advance(1);  // loops
  // 0.25 s + 1 s passes the end and wraps to 0.25 s, so x is back at 25. The tolerance allows for
  // error summed over the ticks.
  EXPECT_NEAR(Position().x, 25, 1e-3);
}

TEST_F(AnimatorTest, BoolDrivesTheTransition) {
  world.Tick(0.25f);
  EXPECT_EQ(animator->CurrentState(), "Idle");
  EXPECT_FALSE(animator->GetBool("open"));
  animator->SetBool("open", true);
  EXPECT_TRUE(animator->GetBool("open"));
  // Setting the bool does not switch the state by itself in this test's terms; the check comes
  // after a tick, in which transitions are evaluated.
  world.Tick(0.1f);
  EXPECT_EQ(animator->CurrentState(), "Open");
  // The new state starts at its beginning: the 0.1 s of the tick that took the transition is not
  // counted towards Open.
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0);
}

TEST_F(AnimatorTest, UnknownStateIsLoggedOnceAndChangesNothing) {
  animator->Play("Open", -1, 0.5f);
  for (int i = 0; i < 3; ++i) animator->Play("Base Layer.Missing");
  EXPECT_EQ(animator->CurrentState(), "Open");
  // A failed Play must neither restart the current state nor move its pose, so alpha stays where
  // the first Play put it.
  EXPECT_FLOAT_EQ(group->alpha, 0.5f);
  // Three failed calls give one error. The exact count relies on the fixture having cleared the
  // log.
  EXPECT_EQ(Log::Count(LogLevel::Error), 1);
  EXPECT_TRUE(Log::Contains("Missing", LogLevel::Error));
}

TEST_F(AnimatorTest, TimeScaleZeroStopsGameTimeAnimatorsOnly) {
  GameObject* menu = Rect("Menu", {0.5f, 0.5f}, {}, {100, 100});
  auto* menuGroup = menu->AddComponent<CanvasGroup>();
  auto* menuAnimator = menu->AddComponent<Animator>();
  menuAnimator->unscaledTime = true;
  // The menu gets its own copy of the controller data, because SetController takes a shared
  // pointer; a missing controller passes on as null.
  menuAnimator->SetController(animator->Controller() ? std::make_shared<AnimatorController>(*animator->Controller()) : nullptr);
  // Starts the new animator now. Its default state is entered at start, so that has to happen
  // before Play picks Open.
  world.Tick(0);
  animator->Play("Open");
  menuAnimator->Play("Open");
  world.GetClock().timeScale = 0;
  Advance(1);
  // Game time stood still, so Open is still at 0, while the menu's animator ran 1 s of 2 s and
  // reached 0.5.
  EXPECT_FLOAT_EQ(group->alpha, 0);
  EXPECT_FLOAT_EQ(menuGroup->alpha, 0.5f);
  // A disabled animator holds its pose, whatever the clock does.
  world.GetClock().timeScale = 1;
  menuAnimator->SetEnabled(false);
  Advance(0.5f);
  EXPECT_FLOAT_EQ(menuGroup->alpha, 0.5f);
  // With the clock running again the panel's animator goes on from 0: 0.5 s of 2 s is 0.25.
  EXPECT_FLOAT_EQ(group->alpha, 0.25f);
}

TEST_F(AnimatorTest, WithoutAGroupColourAndOpacityPaintTheImageAndPositionMovesAPlainObject) {
  GameObject* badge = Rect("Badge", {0.5f, 0.5f}, {}, {10, 10});
  auto* image = badge->AddComponent<Image>();
  auto* badgeAnimator = badge->AddComponent<Animator>();
  GameObject* plain = world.CreateObject("Plain");
  auto* plainAnimator = plain->AddComponent<Animator>();
  constexpr const char* kGlow = R"({"version": 1, "default": "Glow",
    "states": [{"name": "Glow", "length": 1, "tracks": [
      {"property": "color", "keys": [{"time": 0, "value": [1, 0, 0, 1]}, {"time": 1, "value": [0, 0, 1, 1]}]},
      {"property": "opacity", "keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]},
      {"property": "position", "keys": [{"time": 0, "value": [0, 0]}, {"time": 1, "value": [8, 4]}]}]}]})";
  // Two animators share this one controller, so playback time has to be kept in each animator and
  // not in the controller.
  const auto controller = std::make_shared<AnimatorController>(ParseAnimatorController(kGlow, "glow.json"));
  badgeAnimator->SetController(controller);
  plainAnimator->SetController(controller);
  world.Tick(0);
  Advance(0.5f);
  EXPECT_FLOAT_EQ(image->color.r, 0.5f);
  EXPECT_FLOAT_EQ(image->color.b, 0.5f);
  // Both keys of the colour track have alpha 1, so the 0.5 can only come from the opacity track.
  EXPECT_FLOAT_EQ(image->color.a, 0.5f) << "opacity falls to the image when there is no group";
  EXPECT_EQ(badge->GetComponent<UiRect>()->anchoredPosition, (Vec2{4, 2}));
  EXPECT_EQ(badge->GetTransform().LocalPosition(), (Vec3{0, 0, 0})) << "a rectangle moves, not its transform";
  // Without a UiRect the position track drives the transform, halfway to (8, 4). This object has
  // no image or group either, and its colour and opacity tracks must do no harm.
  EXPECT_EQ(plain->GetTransform().LocalPosition(), (Vec3{4, 2, 0}));
}

// A message has to lead an author to the mistake, so each case checks both the file path and a
// fragment naming the faulty state, key or field.
TEST(AnimationData, MalformedFilesNameTheFileAndState) {
  struct Case {
    const char* json;
    const char* fragment;
  } cases[] = {
      {"not json", "bad.json: not valid JSON"},
      {R"({"version": 1, "states": [], "speed": 2})", "unknown field 'speed'"},
      {R"({"version": 1, "states": [{"name": "Show", "length": 0.5, "tracks": [{"property": "scale",
         "keys": [{"time": 0, "value": 1}, {"time": 0.7, "value": 2}]}]}]})",
       "bad.json: state 'Show': track 0 key 1 at time 0.7 lies outside the state's length"},
      {R"({"version": 1, "states": [{"name": "Show", "length": 1, "tracks": [{"property": "size",
         "keys": [{"time": 0, "value": 1}]}]}]})", "state 'Show': unknown property \"size\""},
      {R"({"version": 1, "states": [{"name": "Show", "length": 1, "tracks": [{"property": "position",
         "keys": [{"time": 0, "value": 1}]}]}]})", "state 'Show': track 0 key 0 value must be [x, y]"},
      {R"({"version": 1, "states": [{"name": "Show", "length": 1, "tracks": [{"property": "opacity",
         "keys": [{"time": 0.5, "value": 1}, {"time": 0.2, "value": 0}]}]}]})", "is not later than the key before it"},
      {R"({"version": 1, "states": [{"name": "Show", "length": 1, "fps": 30}]})", "state 'Show': the state has an unknown field 'fps'"},
      {R"({"version": 1, "states": [{"name": "Show", "length": 0}]})", "state 'Show': length must be above 0"},
      {R"({"version": 1, "states": [{"name": "A", "length": 1}], "transitions": [{"from": "A", "to": "B", "bool": "x"}]})",
       "transition 0 goes to an unknown state 'B'"},
      {R"({"version": 1, "states": [{"name": "A", "length": 1}, {"name": "A", "length": 1}]})", "two states are named 'A'"},
  };
  for (const Case& c : cases) {
    try {
      ParseAnimatorController(c.json, "Animations/ui/bad.json");
      // Reached only when the parser accepts bad input. Without it such a case would pass
      // silently.
      ADD_FAILURE() << "accepted: " << c.json;
    } catch (const LoadError& e) {
      EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("Animations/ui/bad.json"), std::string::npos) << e.what();
    }
  }
}

// Paths are given without an extension. Loading also parses, so an edit that breaks one of these
// assets fails here.
TEST(AnimationData, ShippedControllersLoad) {
  for (const char* path : {"Animations/ui/popup", "Animations/ui/pulse"}) {
    EXPECT_NO_THROW({
      auto c = LoadAnimatorController(path);
      EXPECT_FALSE(c->states.empty());
    }) << path;
  }
}

}  // namespace
}  // namespace ink
