// The bindings file and the named actions it defines.
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/input/input_map.h"
#include "engine/object/assets.h"
#include "input_fixture.h"
#include "support/temp_dir.h"

namespace ink {
namespace {

using ::testing::HasSubstr;

// Puts all errors into the failure message, one to a line.
std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

TEST(InputMapFile, ShippedBindingsReadCleanlyAndMatchTheDefaults) {
  std::vector<std::string> errors;
  // Load returns a map in any case and adds its problems to the list, so the list has to be
  // checked as well as the map.
  InputMap m = InputMap::Load(Assets::PathOf("Input/bindings"), errors);
  EXPECT_TRUE(errors.empty()) << Joined(errors);
  // The defaults stand in for the file when it is broken: they must say the same thing.
  EXPECT_TRUE(m == InputMap::Defaults());
  // Since the map equals the defaults at this point, an action missing from both would go
  // unnoticed without this list.
  for (const char* action : {"MoveLeft", "MoveRight", "Crouch", "Jump", "Run", "FireLeft", "FireRight", "Reload",
                             "Grenade", "Heal", "SwapWeapon", "PickUp", "Pause"})
    EXPECT_NE(m.FindAction(action), nullptr) << action;
  // FindAction gives null for an unknown name, so the test has to stop here before the pointer is
  // used.
  ASSERT_NE(m.FindAction("Run"), nullptr);
  EXPECT_EQ(m.FindAction("Run")->keys, std::vector<Key>{Key::LeftShift});
}

TEST(InputMapFile, ReadsNamesOfEveryKind) {
  std::vector<std::string> errors;
  // Names are matched without regard to case, as "k" and "lefttrigger" show, and may contain a
  // space, as in "Left Shift".
  InputMap m = InputMap::FromJson(nlohmann::json::parse(R"({"version": 1,
      "actions": {"Kick": {"keys": ["k", "Left Shift", "Space", "Return", "F5"], "mouse": ["Middle"],
                           "gamepad": ["RightShoulder", "lefttrigger"]}},
      "axes": {"Aim": {"negative": ["Down"], "positive": ["Up"], "gamepad": "RightY"}}})"),
                                  "x.json", errors);
  EXPECT_TRUE(errors.empty()) << Joined(errors);
  ASSERT_NE(m.FindAction("Kick"), nullptr);
  // The three lists are keys, mouse buttons and gamepad buttons, with the keys in the order the
  // file gives them.
  EXPECT_EQ(*m.FindAction("Kick"), (ActionBinding{{Key::K, Key::LeftShift, Key::Space, Key::Return, Key::F5},
                                                  {kMouseMiddle},
                                                  {GamepadButton::RightShoulder, GamepadButton::LeftTrigger}}));
  // Negative keys come first, then positive keys, then the stick axis.
  EXPECT_EQ(*m.FindAxis("Aim"), (AxisBinding{{Key::Down}, {Key::Up}, GamepadAxis::RightY}));
  EXPECT_NE(m.FindAction("Jump"), nullptr) << "entries the file leaves out keep their defaults";
}

TEST(InputMapFile, ProblemsNameTheFileAndTheEntryAndKeepTheDefault) {
  struct Case {
    const char* json;
    const char* message;
  };
  // A message gives the file, the path to the entry and the problem. List positions count from
  // zero, so the misspelt second key is keys[1].
  const Case cases[] = {
      {R"({"actions": {"Jump": {"keys": ["W", "Spcae"]}}})", "bad.json: actions.Jump.keys[1]: unknown key name \"Spcae\""},
      {R"({"actions": {"Jump": {"mouse": ["Thumb"]}}})", "bad.json: actions.Jump.mouse[0]: unknown mouse button name \"Thumb\""},
      {R"({"actions": {"Jump": {"gamepad": ["Z"]}}})", "bad.json: actions.Jump.gamepad[0]: unknown gamepad button name \"Z\""},
      {R"({"actions": {"Jump": {"keys": "W"}}})", "bad.json: actions.Jump.keys: expected a list of key names"},
      {R"({"actions": {"Jump": {"keys": [3]}}})", "bad.json: actions.Jump.keys[0]: expected a key name"},
      {R"({"actions": {"Jump": {"key": ["W"]}}})", "bad.json: actions.Jump.key: unknown field"},
      {R"({"actions": {"Jump": ["W"]}})", "bad.json: actions.Jump: expected an object"},
      {R"({"actions": []})", "bad.json: actions: expected an object"},
      {R"({"axes": {"Horizontal": {"gamepad": "LeftZ"}}})", "bad.json: axes.Horizontal.gamepad: unknown gamepad axis name \"LeftZ\""},
      {R"({"axes": {"Horizontal": {"positive": ["Rigth"]}}})", "bad.json: axes.Horizontal.positive[0]: unknown key name \"Rigth\""},
      {R"({"version": 2})", "bad.json: version: unsupported version 2"},
      {R"({"bindings": {}})", "bad.json: bindings: unknown field"},
      {R"([1, 2])", "bad.json: expected an object"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> errors;
    InputMap m = InputMap::FromJson(nlohmann::json::parse(c.json), "bad.json", errors);
    // Each text has exactly one problem and must give exactly one message. The assertion also
    // guards the access to errors[0].
    ASSERT_EQ(errors.size(), 1u) << c.json << "\n" << Joined(errors);
    EXPECT_THAT(errors[0], HasSubstr(c.message)) << c.json;
    // The entry falls back as a whole. In the first case "W" is a good key, but the result is the
    // full default list and not just that key.
    EXPECT_TRUE(m == InputMap::Defaults()) << "a broken entry keeps its default: " << c.json;
  }
}

TEST(InputMapFile, OneBrokenEntryDoesNotSpoilTheOthers) {
  std::vector<std::string> errors;
  // Both bad names are in the same list, so reading has to go on after the first. The good entry
  // replaces the default keys of Reload rather than adding to them.
  InputMap m = InputMap::FromJson(nlohmann::json::parse(R"({"actions": {
      "Jump": {"keys": ["Nope", "Alsonope"]}, "Reload": {"keys": ["T"]}}})"), "b.json", errors);
  EXPECT_EQ(errors.size(), 2u) << "every problem is reported, not just the first";
  EXPECT_EQ(m.FindAction("Jump")->keys, InputMap::Defaults().FindAction("Jump")->keys);
  EXPECT_EQ(m.FindAction("Reload")->keys, std::vector<Key>{Key::T});
}

TEST(InputMapFile, UnreadableFilesGiveTheDefaults) {
  test::TempDir dir;
  struct Case {
    const char* name;
    const char* contents;  // null: no file
    const char* message;
  };
  const Case cases[] = {
      {"missing.json", nullptr, "missing.json: file not found"},
      {"broken.json", "{\"actions\": {\"Jump\": ", "broken.json: not valid JSON"},
  };
  for (const Case& c : cases) {
    // A case without contents writes nothing, so Load meets a path where no file exists.
    if (c.contents) dir.Write(c.name, c.contents);
    std::vector<std::string> errors;
    // The broken text ends in the middle of an object. Load has to report the parse failure as an
    // error in the list and not let an exception out.
    InputMap m = InputMap::Load(dir.Path() / c.name, errors);
    ASSERT_EQ(errors.size(), 1u) << c.name;
    EXPECT_THAT(errors[0], HasSubstr(c.message));
    EXPECT_TRUE(m == InputMap::Defaults());
  }
}

class Actions : public test::InputTest {};

TEST_F(Actions, FollowEveryBoundControl) {
  struct Case {
    const char* action;
    std::function<void(bool)> set;
  };
  // Keys, pointer, pad buttons and triggers all lead to the same three reads. For Grenade the
  // trigger is moved as an axis: 0.9 must count as pressed and 0.1 as released, so the threshold
  // lies between them.
  const Case cases[] = {
      {"Jump", [](bool d) { Input::InjectKey(Key::Space, d); }},
      {"Jump", [](bool d) { Input::InjectGamepadButton(GamepadButton::A, d); }},
      {"FireLeft", [](bool d) { Input::InjectPointerButton(kMouseLeft, d, {0, 0}); }},
      {"FireRight", [](bool d) { Input::InjectKey(Key::L, d); }},
      {"Grenade", [](bool d) { Input::InjectGamepadAxis(GamepadAxis::LeftTrigger, d ? 0.9f : 0.1f); }},
      {"Run", [](bool d) { Input::InjectKey(Key::LeftShift, d); }},
      {"Pause", [](bool d) { Input::InjectKey(Key::Escape, d); }},
  };
  // Each control is followed through three frames: pressed, when the down edge and the held state
  // both show; held, without the edge; and released, with the up edge alone. The release also
  // leaves the action free for the next case.
  for (const Case& c : cases) {
    c.set(true);
    Frame();
    EXPECT_TRUE(Input::GetActionDown(c.action) && Input::GetAction(c.action)) << c.action;
    Frame();
    EXPECT_TRUE(!Input::GetActionDown(c.action) && Input::GetAction(c.action)) << c.action;
    c.set(false);
    Frame();
    EXPECT_TRUE(Input::GetActionUp(c.action) && !Input::GetAction(c.action)) << c.action;
  }
}

// An action is held while at least one of its controls is. Its down edge comes when the first is
// pressed and its up edge when the last is let go, so passing from W to Space gives neither.
TEST_F(Actions, SecondControlHeldDoesNotRestartTheAction) {
  Input::InjectKey(Key::W, true);
  Frame();
  Input::InjectKey(Key::Space, true);
  Frame();
  EXPECT_FALSE(Input::GetActionDown("Jump"));
  Input::InjectKey(Key::W, false);
  Frame();
  EXPECT_FALSE(Input::GetActionUp("Jump"));
  EXPECT_TRUE(Input::GetAction("Jump"));
  Input::InjectKey(Key::Space, false);
  Frame();
  EXPECT_TRUE(Input::GetActionUp("Jump"));
}

TEST_F(Actions, InjectedActionPressesTheFirstBoundControl) {
  // The action is turned into its first binding, the R key, and so can be read both as that key
  // and as the action. An unknown name presses nothing and returns false.
  ASSERT_TRUE(Input::InjectAction("Reload", true));
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(Key::R));
  EXPECT_TRUE(Input::GetActionDown("Reload"));
  EXPECT_FALSE(Input::InjectAction("Dance", true));
}

TEST_F(Actions, BindingsCanBeReplaced) {
  InputMap m;
  // The braces are the keys, mouse buttons and gamepad buttons. Only K is bound, as SetBindings
  // replaces the earlier map and does not merge with it.
  m.SetAction("Jump", {{Key::K}, {}, {}});
  input_.SetBindings(m);
  Input::InjectKey(Key::K, true);
  Input::InjectKey(Key::Space, true);
  Frame();
  EXPECT_TRUE(Input::GetAction("Jump"));
  // Space stays down, so if it were still bound the action would still read as held.
  Input::InjectKey(Key::K, false);
  Frame();
  EXPECT_FALSE(Input::GetAction("Jump")) << "Space is no longer bound";
}

// Two different reads of the same wrong name share one report. The count depends on the log being
// cleared by the fixture and on nothing else logging an error in the frame before.
TEST_F(Actions, UnknownActionReadsFalseAndIsReportedOnce) {
  Frame();
  EXPECT_FALSE(Input::GetAction("Jumpp"));
  EXPECT_FALSE(Input::GetActionDown("Jumpp"));
  EXPECT_TRUE(Log::Contains("no action named \"Jumpp\"", LogLevel::Error));
  EXPECT_EQ(Log::Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace ink
