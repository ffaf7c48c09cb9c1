// Menus on the keyboard and gamepad: the focus moves to the nearest control in the pressed
// direction on the topmost panel, Enter/A presses, Escape/B does the panel's back action, and the
// focus ring is drawn around the focused control. All through injected keys, as a player presses.
#include <gtest/gtest.h>

#include <map>
#include <span>
#include <string>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/navigable_panel.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_navigator.h"
#include "engine/ui/ui_painter.h"
#include "ui_fixture.h"

namespace ink {
namespace {

// Stands in for the real painter and keeps only the newest triangle fill, since each call replaces
// the points before it. After DrawAll the list therefore holds whatever was filled last, which
// lets the ring test below read the ring without sorting it out from other drawing.
class RecordingPainter : public UiPainter {
 public:
  void FillTriangles(std::span<const Vec2> points, Color color) override {
    last.assign(points.begin(), points.end());
    lastColor = color;
  }
  void DrawSprite(std::string_view, const UiLayout&, Color) override {}
  void DrawText(const Text&, const ScreenRect&, float, Color) override {}
  void PushClip(const ScreenRect&) override {}
  void PopClip() override {}
  std::vector<Vec2> last;
  Color lastColor;
};

// A panel of five buttons in two rows (the middle of the second row not interactable) and a toggle
// below them:
//   A B C
//   D e F
//     T
class Navigation : public test::UiFixture {
 protected:
  // Every test starts with nothing focused and one frame already run. The tick stands after all
  // controls are added, so the first key press meets a world that has ticked with the whole panel
  // in it.
  Navigation() {
    Input::Install(world);
    navigator = &UiNavigator::Of(world);
    panelObject = Rect("Panel", {0.5f, 0.5f}, {}, {1200, 800});
    panel = panelObject->AddComponent<NavigablePanel>();
    // Centres measured from the panel's centre with y upwards, so A at (-300, 200) is top left.
    // Buttons are 200 wide and 300 apart, which leaves gaps of 100 between neighbours.
    const std::map<std::string, Vec2> places{{"A", {-300, 200}}, {"B", {0, 200}}, {"C", {300, 200}},
                                             {"D", {-300, 0}},   {"E", {0, 0}},   {"F", {300, 0}}};
    for (const auto& [name, at] : places) {
      auto* b = Rect(name.c_str(), {0.5f, 0.5f}, at, {200, 100}, panelObject)->AddComponent<Button>();
      // The name is copied into the handler because the map it comes from dies with this
      // constructor. Each click appends one letter, so the string shows both which buttons were
      // pressed and in what order.
      b->onClick.Subscribe([this, n = name] { clicks += n; });
      buttons[name] = b;
    }
    buttons["E"]->interactable = false;
    toggle = Rect("T", {0.5f, 0.5f}, {0, -200}, {100, 100}, panelObject)->AddComponent<Toggle>();
    world.Tick(1 / 60.f);
  }
  // Holds the key for one frame and releases it for the next. The second tick matters: without it
  // two calls in a row with the same key would give the world no frame with the key up between
  // them.
  void Press(Key k) {
    Input::InjectKey(k, true);
    world.Tick(1 / 60.f);
    Input::InjectKey(k, false);
    world.Tick(1 / 60.f);
  }
  void Press(GamepadButton b) {
    Input::InjectGamepadButton(b, true);
    world.Tick(1 / 60.f);
    Input::InjectGamepadButton(b, false);
    world.Tick(1 / 60.f);
  }
  // Gives "none" when nothing is focused, a text that no object in these tests has as its name.
  std::string FocusName() const { return navigator->Focused() ? navigator->Focused()->Owner().Name() : "none"; }

  UiNavigator* navigator;
  GameObject* panelObject;
  NavigablePanel* panel;
  std::map<std::string, Button*> buttons;
  Toggle* toggle;
  std::string clicks;
};

TEST_F(Navigation, ArrowsMoveTheFocusToTheNearestInteractableControlInThatDirection) {
  EXPECT_EQ(FocusName(), "none") << "no focus shows until a key asks for it";
  Press(Key::Down);
  EXPECT_EQ(FocusName(), "A") << "the first press shows the focus on the top-left control";
  struct Step {
    Key key;
    const char* to;
  };
  // Right at C stays on C, so the focus does not wrap round a row. Left from F passes the disabled
  // E and lands on D. Up from T at (0, -200) goes to B at (0, 200), 400 away, although D at (-300,
  // 0) is only about 361 away: a control straight ahead wins over a nearer one off to the side.
  for (const Step s : {Step{Key::Right, "B"}, Step{Key::Right, "C"}, Step{Key::Right, "C"}, Step{Key::Down, "F"},
                       Step{Key::Left, "D"}, Step{Key::Down, "T"}, Step{Key::Up, "B"}, Step{Key::Left, "A"},
                       Step{Key::Up, "A"}}) {
    Press(s.key);
    EXPECT_EQ(FocusName(), s.to) << "after " << static_cast<int>(s.key);
  }
  EXPECT_EQ(clicks, "") << "moving presses nothing";
}

TEST_F(Navigation, EnterAndGamepadAPressTheFocusedControl) {
  Press(Key::Return);  // shows the focus first
  EXPECT_EQ(FocusName(), "A");
  EXPECT_EQ(clicks, "");
  Press(Key::Return);
  // The second Return has clicked A; the D-pad steps to B as an arrow key would, and the gamepad's
  // A button clicks it, which gives "AB".
  Press(GamepadButton::DpadRight);
  Press(GamepadButton::A);
  EXPECT_EQ(clicks, "AB");

  // Puts the focus on the toggle directly, so the test does not depend on the steps that would
  // lead there. Space then switches it on and the gamepad's A button switches it off again.
  navigator->SetFocus(toggle);
  Press(Key::Space);
  EXPECT_TRUE(toggle->isOn);
  Press(GamepadButton::A);
  EXPECT_FALSE(toggle->isOn);

  // The focus is still on T, so the push upwards leads to B, the same way as the Up key.
  Input::InjectGamepadAxis(GamepadAxis::LeftY, 0.9f);  // the stick steps once per push, y up
  world.Tick(1 / 60.f);
  world.Tick(1 / 60.f);
  EXPECT_EQ(FocusName(), "B");
  Input::InjectGamepadAxis(GamepadAxis::LeftY, 0);
  world.Tick(1 / 60.f);
}

TEST_F(Navigation, BackClosesPressesOrDoesNothingAsThePanelSays) {
  auto* other = buttons["F"];
  struct Case {
    PanelBack back;
    bool staysOpen;
    const char* clicked;
  };
  // The back button is set in all three rounds, so an empty click text for None and Close shows
  // that it counts only under Press. With Press, F is clicked without having the focus and the
  // panel stays open. Each round clears the clicks and opens the panel anew, so the order of the
  // cases does not matter.
  for (const Case c : {Case{PanelBack::Press, true, "F"}, Case{PanelBack::None, true, ""}, Case{PanelBack::Close, false, ""}}) {
    clicks.clear();
    panelObject->SetActive(true);
    panel->back = c.back;
    panel->backButton = other;
    Press(Key::Escape);
    EXPECT_EQ(panelObject->ActiveSelf(), c.staysOpen) << static_cast<int>(c.back);
    EXPECT_EQ(clicks, c.clicked);
  }
  // The last round left the panel closed, so it is opened again before the gamepad's B button is
  // tried.
  panelObject->SetActive(true);
  panel->back = PanelBack::Close;
  Press(GamepadButton::B);
  EXPECT_FALSE(panelObject->ActiveSelf());
}

TEST_F(Navigation, OnlyTheTopmostPanelIsDrivenAndNoPanelLeavesTheKeysAlone) {
  // No parent is given, so the dialog hangs on the canvas beside the first panel and after it.
  // That later place is what makes it the topmost one.
  GameObject* dialogObject = Rect("Dialog", {0.5f, 0.5f}, {0, 0}, {600, 300});
  dialogObject->AddComponent<NavigablePanel>();
  auto* ok = Rect("OK", {0.5f, 0.5f}, {0, 0}, {200, 100}, dialogObject)->AddComponent<Button>();
  world.Tick(1 / 60.f);
  Press(Key::Down);
  EXPECT_EQ(FocusName(), "OK") << "the later panel draws on top";
  // OK is the dialog's only control, so an arrow has nowhere to go, even though D lies to the left
  // on the panel below.
  Press(Key::Left);
  EXPECT_EQ(FocusName(), "OK") << "controls of the panel below are out of reach";
  // The dialog's back action was not set, so this also fixes the default: Escape closes the panel.
  Press(Key::Escape);
  EXPECT_FALSE(dialogObject->ActiveSelf());
  EXPECT_EQ(FocusName(), "A") << "once the keys drive the menus, the panel below takes the focus at once";
  dialogObject->SetActive(true);
  world.Tick(1 / 60.f);
  EXPECT_EQ(FocusName(), "OK") << "and so does a panel that opens";

  // A mouse press hands the menus back to the pointer: a panel that opens then shows no focus.
  dialogObject->SetActive(false);
  // The point is in a corner of the screen, outside both centred panels, so the click reaches none
  // of their controls and serves only to switch from keys to pointer.
  Input::InjectPointerButton(kMouseLeft, true, {5, 5});
  world.Tick(1 / 60.f);
  Input::InjectPointerButton(kMouseLeft, false, {5, 5});
  world.Tick(1 / 60.f);
  dialogObject->SetActive(true);
  world.Tick(1 / 60.f);
  EXPECT_NE(FocusName(), "OK");
  (void)ok;

  dialogObject->SetActive(false);
  panelObject->SetActive(false);
  Press(Key::Down);
  EXPECT_EQ(FocusName(), "none") << "without a panel the arrows belong to the game";
  EXPECT_EQ(navigator->ActivePanel(), nullptr);
}

TEST_F(Navigation, FocusRingSurroundsTheFocusedControl) {
  RecordingPainter painter;
  ui.SetPainter(&painter);
  ui.DrawAll();
  EXPECT_TRUE(painter.last.empty()) << "no ring before a key is pressed";
  Press(Key::Down);
  Press(Key::Right);
  ui.DrawAll();
  // The painter is a local object, so the UI system must let go of it before the test returns.
  // This stands ahead of the ASSERT below because a failed ASSERT leaves the function at once.
  ui.SetPainter(nullptr);
  // Three points make a triangle, so 24 points are eight triangles, enough for four sides of two
  // triangles each.
  ASSERT_EQ(painter.last.size(), 24u);
  const ScreenRect b = buttons["B"]->Owner().GetComponent<UiRect>()->ScreenBounds();
  // Start values far outside the screen, so the first point replaces all four of them.
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (Vec2 p : painter.last) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  EXPECT_LT(minX, b.x);
  EXPECT_GT(maxX, b.Right());
  EXPECT_LT(minY, b.y);
  EXPECT_GT(maxY, b.Bottom());
  // B is 200 wide, so the ring must stay narrower than 240, about 20 to each side.
  EXPECT_LT(maxX - minX, b.w + 40) << "a ring close around the control";
}

}  // namespace
}  // namespace ink
