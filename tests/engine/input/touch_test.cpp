// Touch phases across frames, and the primary pointer from the mouse and from touch.
#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "input_fixture.h"

namespace ink {
namespace {

// Touch positions are compared within this many pixels, while the mouse positions further down are
// compared exactly.
constexpr float kEps = 1e-3f;

class Touches : public test::InputTest {
 protected:
  // SDL reports fingers as fractions of the window, so pixels have a meaning only once a size is
  // set. Each test starts with the same 800 by 600.
  Touches() { input_.SetWindowSize({800, 600}); }
  // "<id><phase letter>" per touch of the frame: B began, M moved, S stationary, E ended, C cancelled.
  static std::string Phases() {
    std::string out;
    for (const Touch& t : Input::Touches()) {
      if (!out.empty()) out += ' ';
      // The numeric value of the phase picks the letter, so this string must keep the order of the
      // phase enum. Finger 7 moving beside a new finger 3 reads "7M 3B", in the order Input lists
      // them.
      out += std::to_string(t.id) + "BMSEC"[static_cast<int>(t.phase)];
    }
    return out;
  }
  // Sends a real window event through HandleEvent, as no inject call is used for focus. It is
  // static so that the lambdas in the case tables can call it without capturing anything.
  static void LoseFocus() {
    SDL_Event e{};
    e.window.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Input::HandleEvent(e);
  }
};

// Each row feeds its events, runs one frame and compares the whole touch list. A touch shows one
// phase per frame, so a begin and an end that arrive together are spread over two frames: "1B",
// then "1E", then nothing.
TEST_F(Touches, PhasesAcrossFrames) {
  struct Frame_ {
    std::function<void()> events;
    std::string expected;
  };
  struct Case {
    const char* name;
    std::vector<Frame_> frames;
  };
  // An empty lambda still lets a frame pass. That is how a resting finger turns from "1B" or "1M"
  // to "1S", and how an ended one leaves the list.
  const Case cases[] = {
      {"one finger's life",
       {{[] { Input::InjectTouchBegin(1, {100, 100}); }, "1B"},
        {[] {}, "1S"},
        {[] { Input::InjectTouchMove(1, {120, 90}); }, "1M"},
        {[] {}, "1S"},
        {[] { Input::InjectTouchEnd(1, {130, 90}); }, "1E"},
        {[] {}, ""}}},
      {"a tap between two frames still begins and ends",
       {{[] { Input::InjectTouchBegin(1, {10, 10}); Input::InjectTouchEnd(1, {10, 10}); }, "1B"},
        {[] {}, "1E"},
        {[] {}, ""}}},
      {"two fingers in the order they went down",
       {{[] { Input::InjectTouchBegin(7, {10, 10}); }, "7B"},
        {[] { Input::InjectTouchBegin(3, {50, 50}); Input::InjectTouchMove(7, {12, 10}); }, "7M 3B"},
        {[] { Input::InjectTouchEnd(7, {12, 10}); }, "7E 3S"},
        {[] {}, "3S"},
        {[] { Input::InjectTouchEnd(3, {50, 50}); }, "3E"}}},
      {"landed and slid before its first frame: began, then moved",
       {{[] { Input::InjectTouchBegin(1, {10, 10}); Input::InjectTouchMove(1, {30, 10}); }, "1B"},
        {[] {}, "1M"},
        {[] { Input::InjectTouchEnd(1, {30, 10}); }, "1E"}}},
      {"losing focus cancels every touch",
       {{[] { Input::InjectTouchBegin(1, {10, 10}); Input::InjectTouchBegin(2, {20, 20}); }, "1B 2B"},
        {[] { LoseFocus(); }, "1C 2C"},
        {[] { Input::InjectTouchEnd(1, {10, 10}); }, ""}}},
      {"moves and lifts of unknown fingers are ignored",
       {{[] { Input::InjectTouchMove(9, {1, 1}); Input::InjectTouchEnd(9, {1, 1}); }, ""}}},
  };
  for (const Case& c : cases) {
    for (std::size_t i = 0; i < c.frames.size(); ++i) {
      c.frames[i].events();
      Frame();
      EXPECT_EQ(Phases(), c.frames[i].expected) << c.name << ", frame " << i;
    }
    // Input is static, so its state carries over from case to case. The two idle frames let a
    // touch that was still listed as ended, or still had its end to show, go away before the next
    // case uses the same id.
    Frame();
    Frame();
  }
}

TEST_F(Touches, PositionsInWindowPixelsWithDelta) {
  Input::InjectTouchBegin(4, {400, 300});
  Frame();
  // An assertion that stops the test, because the lines below index the first touch.
  ASSERT_EQ(Input::Touches().size(), 1u);
  EXPECT_NEAR(Input::Touches()[0].position.x, 400, kEps);
  EXPECT_NEAR(Input::Touches()[0].position.y, 300, kEps);
  // The two moves add up to (50, 30) from the (400, 300) of the last frame. A delta taken from the
  // last move alone would be (40, 10).
  Input::InjectTouchMove(4, {410, 320});
  Input::InjectTouchMove(4, {450, 330});
  Frame();
  const Touch& t = Input::Touches()[0];
  EXPECT_NEAR(t.position.x, 450, kEps);
  EXPECT_NEAR(t.deltaPosition.x, 50, kEps) << "delta covers every move since the last frame";
  EXPECT_NEAR(t.deltaPosition.y, 30, kEps);
}

// SDL can make touch events out of the mouse and mouse events out of touch, and marks them with
// these special ids. Taking them in would count one press twice, so both directions are sent here
// and neither may leave a trace.
TEST_F(Touches, TouchesMirroredFromTheMouseAreDropped) {
  SDL_Event e{};
  e.tfinger.type = SDL_FINGERDOWN;
  e.tfinger.touchId = SDL_MOUSE_TOUCHID;
  e.tfinger.fingerId = 1;
  Input::HandleEvent(e);
  // SDL_Event is a union, so a fresh zeroed one keeps bytes of the finger event out of the button
  // event.
  SDL_Event m{};
  m.button.type = SDL_MOUSEBUTTONDOWN;
  m.button.which = SDL_TOUCH_MOUSEID;
  m.button.button = SDL_BUTTON_LEFT;
  Input::HandleEvent(m);
  Frame();
  EXPECT_TRUE(Input::Touches().empty());
  EXPECT_FALSE(Input::GetMouseButton(kMouseLeft));
}

// What the primary pointer reads after each step: P pressed, H held, R released.
TEST_F(Touches, PrimaryPointerFromMouseAndTouch) {
  // The frame of a press reads pressed and held together, "PH."; the frame of a release reads
  // "..R", no longer held. Events are fed and frames run in the same way as in the phase test.
  struct Step {
    std::function<void()> events;
    std::string expected;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  // In the case of the next finger, finger 1 taps and finger 2 lands within one frame. That frame
  // reads "PH."; the next reads ".HR", the late lift of finger 1 beside the hold of finger 2, with
  // no second press.
  const Case cases[] = {
      {"mouse left click",
       {{[] { Input::InjectPointerButton(kMouseLeft, true, {10, 20}); }, "PH."},
        {[] {}, ".H."},
        {[] { Input::InjectPointerButton(kMouseLeft, false, {10, 20}); }, "..R"},
        {[] {}, "..."}}},
      {"other mouse buttons are not the primary pointer",
       {{[] { Input::InjectPointerButton(kMouseRight, true, {1, 1}); }, "..."},
        {[] { Input::InjectPointerButton(kMouseRight, false, {1, 1}); }, "..."}}},
      {"first finger",
       {{[] { Input::InjectTouchBegin(1, {100, 100}); }, "PH."},
        {[] { Input::InjectTouchMove(1, {110, 100}); }, ".H."},
        {[] { Input::InjectTouchEnd(1, {110, 100}); }, "..R"},
        {[] {}, "..."}}},
      {"a quick tap",
       {{[] { Input::InjectTouchBegin(1, {5, 5}); Input::InjectTouchEnd(1, {5, 5}); }, "PH."}, {[] {}, "..R"}}},
      {"a second finger is not primary",
       {{[] { Input::InjectTouchBegin(1, {5, 5}); }, "PH."},
        {[] { Input::InjectTouchBegin(2, {50, 5}); }, ".H."},
        {[] { Input::InjectTouchEnd(2, {50, 5}); }, ".H."},
        {[] { Input::InjectTouchEnd(1, {5, 5}); }, "..R"}}},
      {"the next finger after all lifted is primary again",
       {{[] { Input::InjectTouchBegin(1, {5, 5}); Input::InjectTouchEnd(1, {5, 5}); Input::InjectTouchBegin(2, {9, 9}); },
         "PH."},
        {[] {}, ".HR"},
        {[] { Input::InjectTouchEnd(2, {9, 9}); }, "..R"}}},
      {"a cancelled touch is no release",
       {{[] { Input::InjectTouchBegin(1, {5, 5}); }, "PH."}, {[] { LoseFocus(); }, "..."}}},
  };
  for (const Case& c : cases) {
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      c.steps[i].events();
      Frame();
      // Each flag has a fixed place and a dot when unset, so a mismatch shows at once which of the
      // three differs.
      std::string got = std::string(Input::PrimaryPointerPressed() ? "P" : ".") +
                        (Input::PrimaryPointerHeld() ? "H" : ".") + (Input::PrimaryPointerReleased() ? "R" : ".");
      EXPECT_EQ(got, c.steps[i].expected) << c.name << ", step " << i;
    }
    // Idle frames again, so that a release or a cancel from the last step is not seen by the next
    // case.
    Frame();
    Frame();
  }
}

TEST_F(Touches, PrimaryPointerPositionFollowsWhicheverWasUsed) {
  Input::InjectPointerMove({30, 40});
  Frame();
  EXPECT_EQ(Input::MousePosition(), Vec2(30, 40));
  EXPECT_EQ(Input::PrimaryPointerPosition(), Vec2(30, 40));
  Input::InjectTouchBegin(1, {200, 100});
  // Landing and lifting in one frame takes two frames to report: the first reads the landing
  // point, x 200, and the second the lifting point, x 250.
  Input::InjectTouchEnd(1, {250, 100});
  Frame();
  EXPECT_NEAR(Input::PrimaryPointerPosition().x, 200, kEps);
  Frame();
  EXPECT_NEAR(Input::PrimaryPointerPosition().x, 250, kEps) << "released where the finger lifted";
  Frame();
  EXPECT_NEAR(Input::PrimaryPointerPosition().x, 250, kEps) << "kept after the touch is gone";
  // The touch moved the primary pointer only; the mouse keeps its own last position.
  EXPECT_EQ(Input::MousePosition(), Vec2(30, 40));
}

}  // namespace
}  // namespace ink
