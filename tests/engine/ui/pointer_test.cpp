#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

namespace ink {
namespace {

class PointerTest : public test::UiFixture {
 protected:
  // A 200×200 button with its bottom-left corner at `at` (reference pixels = window pixels here).
  Button* MakeButton(const char* name, Vec2 at, int* clicks) {
    GameObject* o = Rect(name, {0, 0}, at, {200, 200});
    o->AddComponent<Image>();
    auto* b = o->AddComponent<Button>();
    handles.push_back(b->AddListener([clicks] { ++*clicks; }));
    return b;
  }
  // Window pixels are y down.
  static Vec2 Screen(float x, float y) { return {x, 1080 - y}; }
  std::vector<Connection> handles;
};

TEST_F(PointerTest, PressGoesToTheTopmostButtonElseToTheFallback) {
  int under = 0, over = 0;
  MakeButton("Under", {100, 100}, &under);
  Button* top = MakeButton("Over", {200, 200}, &over);  // later sibling: drawn and hit on top
  std::vector<Vec2> fallbacks;
  ui.SetFallback([&](Vec2 p) { fallbacks.push_back(p); return true; });

  struct Case {
    Vec2 at;
    int under, over, fallbacks;
  } cases[] = {{Screen(250, 250), 0, 1, 0},   // the overlap
               {Screen(150, 150), 1, 1, 0},   // only the lower one
               {Screen(1500, 500), 1, 1, 1}}; // no UI there
  for (const Case& c : cases) {
    ui.PointerDown(c.at);
    ui.PointerUp(c.at);
    EXPECT_EQ(under, c.under);
    EXPECT_EQ(over, c.over);
    EXPECT_EQ(static_cast<int>(fallbacks.size()), c.fallbacks);
  }
  EXPECT_EQ(fallbacks.back(), Screen(1500, 500));

  // A non-interactable button still takes the press: nothing clicks, nothing falls through.
  top->interactable = false;
  EXPECT_TRUE(ui.PointerDown(Screen(250, 250)));
  ui.PointerUp(Screen(250, 250));
  EXPECT_EQ(over, 1);
  EXPECT_EQ(under, 1);
  EXPECT_EQ(fallbacks.size(), 1u);
  // It looks dimmed.
  EXPECT_FLOAT_EQ(top->Owner().GetComponent<Image>()->DrawColor(1).a, 0.5f);

  // A CanvasGroup that does not block lets the press reach the button under it.
  top->Owner().AddComponent<CanvasGroup>()->blocksRaycasts = false;
  ui.PointerDown(Screen(250, 250));
  ui.PointerUp(Screen(250, 250));
  EXPECT_EQ(under, 2);
}

TEST_F(PointerTest, ClickOnlyOnReleaseInsideAfterAPressInside) {
  int clicks = 0;
  Button* b = MakeButton("B", {100, 100}, &clicks);
  struct Case {
    const char* what;
    Vec2 down, up;
    int clicks;
  } cases[] = {{"release inside", Screen(150, 150), Screen(250, 250), 1},
               {"dragged off", Screen(150, 150), Screen(600, 600), 0},
               {"pressed outside, released inside", Screen(600, 600), Screen(150, 150), 0}};
  for (const Case& c : cases) {
    clicks = 0;
    ui.PointerDown(c.down);
    EXPECT_EQ(clicks, 0) << c.what;  // never on the press
    ui.PointerMove(c.up);
    ui.PointerUp(c.up);
    EXPECT_EQ(clicks, c.clicks) << c.what;
  }
  // Removing the listener stops the clicks.
  Button::RemoveListener(handles[0]);
  ui.PointerDown(Screen(150, 150));
  ui.PointerUp(Screen(150, 150));
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(b->onClick.HasListeners());
}

TEST_F(PointerTest, ToggleFlipsOnClickAndShowsItsGraphic) {
  GameObject* o = Rect("T", {0, 0}, {0, 0}, {100, 100});
  o->AddComponent<Image>();
  auto* t = o->AddComponent<Toggle>();
  GameObject* check = Rect("Check", {0.5f, 0.5f}, {}, {50, 50}, o);
  t->graphic = check;
  world.Tick(1.0f / 60);  // Start hides the check mark
  EXPECT_FALSE(check->ActiveSelf());
  std::vector<bool> changes;
  handles.push_back(t->onValueChanged.Subscribe([&](bool on) { changes.push_back(on); }));
  for (int i = 0; i < 2; ++i) {
    ui.PointerDown(Screen(50, 50));
    ui.PointerUp(Screen(50, 50));
  }
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
  t->SetIsOn(true, false);
  EXPECT_TRUE(check->ActiveSelf());
  EXPECT_EQ(changes.size(), 2u);
}

TEST_F(PointerTest, JoystickAndFireButtonHeldAtOnceByTwoFingers) {
  // A 300×300 stick at the bottom left, radius 100, dead zone 0.2.
  GameObject* pad = Rect("Stick", {0, 0}, {0, 0}, {300, 300});
  auto* stick = pad->AddComponent<Joystick>();
  stick->radius = 100;
  stick->deadZone = 0.2f;
  GameObject* knob = Rect("Knob", {0.5f, 0.5f}, {}, {80, 80}, pad);
  stick->knob = knob->GetComponent<UiRect>();
  int fired = 0;
  MakeButton("Fire", {1600, 0}, &fired);

  const Vec2 centre = Screen(150, 150);
  ui.PointerDown(centre, 1);
  struct Case {
    Vec2 offset;  // reference pixels from the centre, y up
    float h, v;
  } cases[] = {{{10, 10}, 0, 0},                 // in the dead zone
               {{60, 0}, 0.5f, 0},               // 0.6 of the radius → (0.6-0.2)/0.8
               {{0, -100}, 0, -1},               // full down
               {{300, 0}, 1, 0},                 // beyond the radius: clamped
               {{-60, 80}, -0.6f, 0.8f}};        // full length diagonally
  for (const Case& c : cases) {
    ui.PointerMove(centre + Vec2{c.offset.x, -c.offset.y}, 1);
    SCOPED_TRACE(testing::Message() << c.offset.x << "," << c.offset.y);
    EXPECT_NEAR(stick->Horizontal(), c.h, 1e-4);
    EXPECT_NEAR(stick->Vertical(), c.v, 1e-4);
  }
  EXPECT_NEAR(knob->GetComponent<UiRect>()->anchoredPosition.x, -60, 1e-3);

  // A second finger fires while the first still steers.
  ui.PointerDown(Screen(1700, 100), 2);
  ui.PointerUp(Screen(1700, 100), 2);
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(stick->Held());
  EXPECT_NEAR(stick->Vertical(), 0.8f, 1e-4);

  ui.PointerUp(centre + Vec2{-60, -80}, 1);
  EXPECT_FALSE(stick->Held());
  EXPECT_EQ(stick->Value(), Vec2{});
  EXPECT_EQ(knob->GetComponent<UiRect>()->anchoredPosition, Vec2{});
}

}  // namespace
}  // namespace ink
