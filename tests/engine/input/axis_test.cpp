// The movement axes from keys (smoothed and raw) and from the left stick.
#include <cmath>
#include <vector>

#include "engine/input/axis.h"
#include "engine/object/world.h"
#include "engine/time/clock.h"
#include "input_fixture.h"

namespace ink {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Axes : public test::InputTest {
 protected:
  void Hold(std::initializer_list<Key> keys, bool down) {
    for (Key k : keys) Input::InjectKey(k, down);
  }
  // Frames until GetAxis(name) reaches `target`, at most `limit` frames.
  int FramesUntil(const char* name, float target, int limit = 120) {
    // Counting starts at 1 because the frame runs before the axis is read, so -1 can't be mistaken
    // for a count.
    for (int i = 1; i <= limit; ++i) {
      Frame(kFrame);
      // An exact comparison: the axis has to land on the target, not merely come close to it.
      if (Input::GetAxis(name) == target) return i;
    }
    return -1;
  }
};

TEST_F(Axes, RawValueFromKeys) {
  struct Case {
    std::vector<Key> held;
    float horizontal, vertical;
  };
  // Opposite keys cancel out, also across the two sets, as with Left and D. Two keys for the same
  // direction don't add up: A and Left together still give -1.
  const Case cases[] = {
      {{}, 0, 0},
      {{Key::A}, -1, 0},
      {{Key::D}, 1, 0},
      {{Key::Left}, -1, 0},
      {{Key::Right}, 1, 0},
      {{Key::A, Key::D}, 0, 0},
      {{Key::Left, Key::D}, 0, 0},
      {{Key::A, Key::Left}, -1, 0},
      {{Key::W}, 0, 1},
      {{Key::Up}, 0, 1},
      {{Key::S}, 0, -1},
      {{Key::Down, Key::W}, 0, 0},
      {{Key::D, Key::S}, 1, -1},
  };
  for (const Case& c : cases) {
    for (Key k : c.held) Input::InjectKey(k, true);
    Frame();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), c.horizontal) << "case with " << c.held.size() << " keys";
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), c.vertical) << "case with " << c.held.size() << " keys";
    // The keys are let go and a frame is run, or they would still be held in the next case.
    for (Key k : c.held) Input::InjectKey(k, false);
    Frame();
  }
}

TEST_F(Axes, SmoothedValueEasesInWithinAThirdOfASecond) {
  Input::InjectKey(Key::D, true);
  Frame(kFrame);
  // One frame moves the value by the sensitivity times the frame's length.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), AxisSmoother::kSensitivity * kFrame, 1e-5f);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
  // The frame already run above is added to the count. At 60 frames a second, 19 frames are about
  // 0.32 s and the upper limit of 0.35 s is about 21.
  int frames = 1 + FramesUntil("Horizontal", 1.0f);
  EXPECT_GE(frames, 19) << "eases in, does not jump";
  EXPECT_LE(frames * kFrame, 0.35f);
}

TEST_F(Axes, SmoothingRunsOnRealTimeWhilePaused) {
  // Stops game time only. Frame still passes real seconds to the world, and the easing has to
  // follow those.
  world_.GetClock().timeScale = 0;
  Input::InjectKey(Key::A, true);
  EXPECT_LE(FramesUntil("Horizontal", -1.0f) * kFrame, 0.35f);
}

TEST_F(Axes, ReversalSnapsThroughZero) {
  Input::InjectKey(Key::A, true);
  // The axis must be fully at -1 before the reversal, or the check below would prove little.
  ASSERT_GT(FramesUntil("Horizontal", -1.0f), 0);
  Input::InjectKey(Key::A, false);
  Input::InjectKey(Key::D, true);
  Frame(kFrame);
  // One frame after the turn the value lies between zero and a single step, so it started again
  // from zero. Unwinding would have left it close to -1.
  float v = Input::GetAxis("Horizontal");
  EXPECT_GT(v, 0.0f) << "turned round at once, not unwinding from -1";
  EXPECT_LE(v, AxisSmoother::kSensitivity * kFrame + 1e-5f);
}

TEST_F(Axes, ReleasedAxisFallsBackToZero) {
  Input::InjectKey(Key::W, true);
  ASSERT_GT(FramesUntil("Vertical", 1.0f), 0);
  Input::InjectKey(Key::W, false);
  Frame(kFrame);
  // The raw value drops in the frame of the release, while the smoothed one is still on its way
  // and must end at exactly zero.
  EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);
  float v = Input::GetAxis("Vertical");
  EXPECT_GT(v, 0.0f);
  EXPECT_LT(v, 1.0f);
  EXPECT_GT(FramesUntil("Vertical", 0.0f), 0);
}

// The dead zone is round, so the distance from the centre counts and not each axis alone. Beyond
// it the remaining travel is stretched to start from zero, which avoids a jump at the edge: with
// an edge of 0.2, a stick at 0.6 reads (0.6 - 0.2) / (1 - 0.2) = 0.5.
TEST_F(Axes, LeftStickWithDeadZone) {
  struct Case {
    float x, y;  // stick, y up
    float horizontal, vertical;
  };
  const float edge = kStickDeadZone;
  const Case cases[] = {
      {0, 0, 0, 0},
      {0.15f, 0, 0, 0},
      {-0.19f, 0, 0, 0},
      {0.12f, 0.12f, 0, 0},  // 0.17 off centre in all: still inside the round zone
      {1, 0, 1, 0},
      {-1, 0, -1, 0},
      {0, 1, 0, 1},
      {0, -1, 0, -1},
      {0.6f, 0, (0.6f - edge) / (1 - edge), 0},
      {0, -0.6f, 0, -(0.6f - edge) / (1 - edge)},
  };
  for (const Case& c : cases) {
    // Both stick axes are set in every case, so nothing has to be reset in between.
    Input::InjectGamepadAxis(GamepadAxis::LeftX, c.x);
    Input::InjectGamepadAxis(GamepadAxis::LeftY, c.y);
    Frame();
    for (const char* name : {"Horizontal", "Vertical"}) {
      float want = name[0] == 'H' ? c.horizontal : c.vertical;
      EXPECT_NEAR(Input::GetAxisRaw(name), want, 1e-3f) << name << " at stick " << c.x << "," << c.y;
      EXPECT_NEAR(Input::GetAxis(name), want, 1e-3f) << "a stick is analog: no easing; " << name;
    }
  }
}

// Strength is the size of the value without its sign, compared separately for the raw and the
// smoothed axis. Raw, the key's 1 beats the stick's -0.5. Smoothed, the key has made only one
// small step after a frame, so the stick still wins.
TEST_F(Axes, StrongerOfKeysAndStickWins) {
  Input::InjectGamepadAxis(GamepadAxis::LeftX, -0.6f);
  Frame();
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.5f, 1e-3f);
  Input::InjectKey(Key::D, true);
  Frame();
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.5f, 1e-3f) << "the key has only eased in a little";
}

// The name is misspelt on purpose. Both reads fail, yet only one error is logged; the count starts
// from zero because the fixture clears the log when it is built.
TEST_F(Axes, UnknownAxisReadsZeroAndIsReportedOnce) {
  Frame();
  EXPECT_EQ(Input::GetAxis("Horizontel"), 0.0f);
  EXPECT_EQ(Input::GetAxisRaw("Horizontel"), 0.0f);
  EXPECT_TRUE(Log::Contains("\"Horizontel\"", LogLevel::Error));
  EXPECT_EQ(Log::Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace ink
