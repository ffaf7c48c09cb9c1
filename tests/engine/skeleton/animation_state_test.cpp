// Track entries: completion notices, replacement, time scale, reverse and unknown names.
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_test_support.h"

namespace ink {
namespace {

// "turn" swings the upper bone by 40 degrees in 1 s, "flick" the lower one by 20 in 0.5 s. The
// expected times and angles below follow from these numbers.
std::shared_ptr<SkeletonData> TwoTurns() {
  return test::Arm({{"turn", test::Turn("upper", 1.0f, 40)}, {"flick", test::Turn("lower", 0.5f, 20)}});
}

// Steps of 0.1 s until `seconds` have passed; returns how many notices the entry got.
int Notices(AnimationState& state, TrackEntry* entry, float seconds) {
  int notices = 0;
  // The handler keeps a reference to this local, so the entry must not complete again after the
  // function returns.
  entry->Complete.Subscribe([&](TrackEntry&) { ++notices; });
  // The small tolerance keeps rounding in the summed steps from adding an extra update: 0.9 s is
  // nine steps.
  for (float t = 0; t < seconds - 1e-4f; t += 0.1f) state.Update(0.1f);
  return notices;
}

TEST(TrackCompletion, OnceAtTheEndOfAPlayAndOncePerLoop) {
  AnimationState state(TwoTurns());
  EXPECT_EQ(Notices(state, state.SetAnimation(0, "turn", false), 0.9f), 0);
  AnimationState later(TwoTurns());
  TrackEntry* once = later.SetAnimation(0, "turn", false);
  // Three seconds is three times the animation's length, so a notice repeated on later updates
  // would show up here.
  EXPECT_EQ(Notices(later, once, 3.0f), 1);
  EXPECT_TRUE(once->IsComplete());
  EXPECT_FLOAT_EQ(once->AnimationTime(), 1.0f);  // holds its last frame
  AnimationState looping(TwoTurns());
  // 2.5 s passes the loop's end at 1 s and at 2 s, hence two notices.
  EXPECT_EQ(Notices(looping, looping.SetAnimation(0, "turn", true), 2.5f), 2);
}

TEST(TrackCompletion, AReplacedEntryNeverFires) {
  auto data = TwoTurns();
  AnimationState state(data);
  int replacedNotices = 0, stateNotices = 0;
  state.SetAnimation(0, "turn", false)->Complete.Subscribe([&](TrackEntry&) { ++replacedNotices; });
  state.Update(0.5f);
  state.SetAnimation(0, "flick", false);
  // Goes well past the moment when the replaced "turn", halfway through, would have ended.
  state.Update(2.0f);
  EXPECT_EQ(replacedNotices, 0);

  // Both tracks end in one update; the first handler clears the other track, whose notice is dropped.
  AnimationState same(data);
  TrackEntry* first = same.SetAnimation(0, "flick", false);
  TrackEntry* second = same.SetAnimation(1, "flick", false);
  first->Complete.Subscribe([&](TrackEntry&) { same.ClearTrack(1); });
  second->Complete.Subscribe([&](TrackEntry&) { ++replacedNotices; });
  same.Complete.Subscribe([&](TrackEntry&) { ++stateNotices; });
  same.Update(1.0f);
  EXPECT_EQ(replacedNotices, 0);
  // The state's own event fires for track 0 alone; the cleared track is silent there too.
  EXPECT_EQ(stateNotices, 1);
  EXPECT_EQ(same.GetCurrent(1), nullptr);
}

struct PlayCase {
  float scale;
  bool reverse, loop;
  float seconds;       // game time advanced, half before and half after setting the scale
  float animationTime; // expected position in the 1 s animation
};

class TrackPlayback : public ::testing::TestWithParam<PlayCase> {};

// Half the time runs at scale 1 and half at the case's scale. With scale 2 and 0.4 s that is 0.2 +
// 0.4 = 0.6. A change of scale must not rescale time already played.
TEST_P(TrackPlayback, TimeScaleAndReverseMoveTheShownFrame) {
  const PlayCase c = GetParam();
  auto data = TwoTurns();
  AnimationState state(data);
  TrackEntry* entry = state.SetAnimation(0, "turn", c.loop);
  entry->SetReverse(c.reverse);
  state.Update(c.seconds / 2);
  entry->SetTimeScale(c.scale);  // changed while it plays
  state.Update(c.seconds / 2);
  EXPECT_NEAR(entry->AnimationTime(), c.animationTime, 1e-4f);
  Skeleton skeleton(data);
  state.Apply(skeleton);
  // The bone starts at 90 degrees and turns 40 more over the second, so a position of 0.6 shows
  // 114.
  EXPECT_NEAR(skeleton.Locals()[static_cast<std::size_t>(skeleton.FindBone("upper"))].rotation, 90 + 40 * c.animationTime, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrackPlayback,
                         ::testing::Values(PlayCase{1, false, false, 0.5f, 0.5f}, PlayCase{2, false, false, 0.4f, 0.6f},
                                           PlayCase{0, false, false, 0.6f, 0.3f}, PlayCase{1, true, false, 0.5f, 0.5f},
                                           PlayCase{0.5f, true, false, 0.8f, 0.4f}, PlayCase{1, true, false, 4.0f, 0.0f},
                                           PlayCase{1, false, true, 2.5f, 0.5f}, PlayCase{3, true, true, 0.6f, 0.8f},
                                           PlayCase{1, false, false, 4.0f, 1.0f}));

TEST(TrackRequests, UnknownAnimationIsLoggedOnceAndLeavesTheTrack) {
  auto data = TwoTurns();
  AnimationState state(data), other(data);
  TrackEntry* playing = state.SetAnimation(0, "turn", true);
  // Empties the log so that the count below sees only this test's lines.
  Log::Clear();
  EXPECT_EQ(state.SetAnimation(0, "no-such-move", true), nullptr);
  EXPECT_EQ(state.SetAnimation(0, "no-such-move", false), nullptr);
  // A second state on the same skeleton data asks too, and still adds no second line.
  EXPECT_EQ(other.SetAnimation(0, "no-such-move", false), nullptr);
  EXPECT_EQ(state.GetCurrent(0), playing);
  EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "turn");
  int lines = 0;
  for (const LogLine& line : Log::Lines()) lines += line.text.find("'no-such-move'") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_TRUE(Log::Contains("arm.json", LogLevel::Warning));
  // Tracks count from 0, so kTracks is one past the last; the request gives null although "turn"
  // exists.
  EXPECT_EQ(state.SetAnimation(AnimationState::kTracks, "turn", true), nullptr);
}

}  // namespace
}  // namespace ink
