/*
 * Drives Stat through a table of single actions and a few longer sequences, checking the stored
 * value, the ceiling, the broken flag and the exact list of announced values. Each table case
 * builds a counter in a given state, subscribes a Recorder only then, and runs one action, so
 * setup never shows up among the recorded events. The separate tests cover what one action cannot:
 * construction, the value a listener reads from inside its callback, and subscriptions that
 * outlive a second Setup.
 */
#include "core/stat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace inkfront {
namespace {

constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kHighest = std::numeric_limits<std::int32_t>::max();

// Records every value EventChange carries.
struct Recorder {
  // The callback captures this, so a Recorder must stay at one address while connected.
  explicit Recorder(Stat& stat)
      : connection(stat.EventChange.Subscribe([this](std::int32_t v) { values.push_back(v); })) {}
  // One test disconnects by hand before this runs, so Disconnect has to tolerate a second call.
  ~Recorder() { connection.Disconnect(); }
  std::vector<std::int32_t> values;
  ink::Connection connection;
};

struct StatCase {
  std::string name;
  std::int32_t current;  // state before the action: `current` of `max`
  std::int32_t max;
  std::function<void(Stat&)> act;
  std::int32_t wantCurrent;
  std::int32_t wantMax;
  bool wantBroken;
  // Compared in order and in full: an empty list demands that the action announces nothing.
  std::vector<std::int32_t> wantEvents;
};

// Failures name the case rather than dumping its bytes.
void PrintTo(const StatCase& c, std::ostream* os) { *os << c.name; }

class StatCaseTest : public testing::TestWithParam<StatCase> {};

TEST_P(StatCaseTest, ActionGivesValuesAndEvents) {
  const StatCase& c = GetParam();
  Stat stat(c.current);
  // The constructor sets value and ceiling alike, so the ceiling is moved afterwards to reach
  // states such as 40 of 100 or -15 of 100.
  stat.SetMaxValue(c.max);
  Recorder recorder(stat);

  c.act(stat);

  EXPECT_EQ(stat.CurrentValue(), c.wantCurrent);
  EXPECT_EQ(stat.MaxValue(), c.wantMax);
  EXPECT_EQ(stat.IsBroken(), c.wantBroken);
  EXPECT_EQ(recorder.values, c.wantEvents);
}

// Reset without an amount heals by the maximum rather than jumping to it: -15 + 100 gives 85,
// while 40 + 100 is capped at 100. AddStartValue drops the old ceiling: 40 of 100 plus 5 becomes
// 45 of 45.
const StatCase kStatCases[] = {
    // Broken means below zero, not at zero.
    {"ZeroIsNotBroken", 1, 10, [](Stat& s) { s.InflictDamage(1); }, 0, 10, false, {0}},
    {"OneBelowZeroIsBroken", 0, 10, [](Stat& s) { s.InflictDamage(1); }, -1, 10, true, {-1}},
    {"DamageBeyondValueGoesNegative", 30, 100, [](Stat& s) { s.InflictDamage(50); }, -20, 100, true, {-20}},
    {"DamageSaturatesAtLowest", kLowest + 5, 100, [](Stat& s) { s.InflictDamage(10); }, kLowest, 100, true,
     {kLowest}},

    // Reset heals by the amount, capped at the maximum.
    {"ResetAmountCapsAtMax", 90, 100, [](Stat& s) { s.Reset(30); }, 100, 100, false, {100}},
    {"ResetAmountBelowMax", 50, 100, [](Stat& s) { s.Reset(30); }, 80, 100, false, {80}},
    {"ResetAmountLeavesDeepWoundBroken", -500, 100, [](Stat& s) { s.Reset(30); }, -470, 100, true, {-470}},
    {"ResetWithoutAmountFills", 40, 100, [](Stat& s) { s.Reset(); }, 100, 100, false, {100}},
    {"ResetWithoutAmountFromNegative", -15, 100, [](Stat& s) { s.Reset(); }, 85, 100, false, {85}},
    {"ResetAtHighestDoesNotWrap", kHighest, kHighest, [](Stat& s) { s.Reset(); }, kHighest, kHighest, false,
     {kHighest}},

    // AddStartValue lifts value and ceiling together and leaves the counter full.
    {"AddStartValueWithReset", 40, 100, [](Stat& s) { s.AddStartValue(2000, true); }, 2040, 2040, false, {2040}},
    {"AddStartValueWithoutResetIsSilent", 40, 100, [](Stat& s) { s.AddStartValue(5, false); }, 45, 45, false,
     {}},
    {"AddStartValueToBrokenStaysFull", -15, 100, [](Stat& s) { s.AddStartValue(5, true); }, -10, -10, true,
     {-10}},

    // The ceiling moves alone; the next Reset applies it.
    {"LoweredMaxLeavesValueAbove", 40, 100, [](Stat& s) { s.SetMaxValue(20); }, 40, 20, false, {}},
    {"LoweredMaxCapsOnNextReset", 40, 100,
     [](Stat& s) {
       // Lowering the ceiling leaves 40 in place and is silent; Reset(0) heals nothing but applies
       // the cap, so 20 is the only event.
       s.SetMaxValue(20);
       s.Reset(0);
     },
     20, 20, false, {20}},

    // Setting up again refills in place and tells the existing subscribers.
    {"SetupRefillsInPlace", -15, 100, [](Stat& s) { s.Setup(70); }, 70, 70, false, {70}},
};

// The case name becomes part of the test's name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Stat, StatCaseTest, testing::ValuesIn(kStatCases),
                         [](const testing::TestParamInfo<StatCase>& info) { return info.param.name; });

TEST(StatTest, ConstructionMakesFullOrEmptyCounter) {
  Stat full(25);
  EXPECT_EQ(full.CurrentValue(), 25);
  EXPECT_EQ(full.MaxValue(), 25);

  // A counter built empty and given its value, as crates do.
  Stat empty;
  EXPECT_EQ(empty.CurrentValue(), 0);
  EXPECT_EQ(empty.MaxValue(), 0);
  EXPECT_FALSE(empty.IsBroken());
  Recorder recorder(empty);
  empty.AddStartValue(300, true);
  EXPECT_EQ(empty.CurrentValue(), 300);
  EXPECT_EQ(empty.MaxValue(), 300);
  EXPECT_EQ(recorder.values, (std::vector<std::int32_t>{300}));
}

TEST(StatTest, ListenerSeesStoredValue) {
  Stat stat(100);
  std::vector<std::int32_t> seenInside;
  ink::Connection c = stat.EventChange.Subscribe([&](std::int32_t v) {
    // The new value must be stored before the event goes out, or a listener reading the counter
    // would see the old one.
    EXPECT_EQ(stat.CurrentValue(), v);
    seenInside.push_back(stat.CurrentValue());
  });
  stat.InflictDamage(30);
  stat.Reset(10);
  stat.Reset();
  // 100 - 30 = 70, then 70 + 10 = 80, then a heal by 100 capped at 100.
  EXPECT_EQ(seenInside, (std::vector<std::int32_t>{70, 80, 100}));
  c.Disconnect();
}

TEST(StatTest, SubscribersSurviveSetupAndStopAfterDisconnect) {
  Stat stat(100);
  Recorder recorder(stat);
  stat.InflictDamage(120);
  stat.Setup(50);  // set up again: same counter, same listeners
  stat.InflictDamage(5);
  recorder.connection.Disconnect();
  stat.InflictDamage(5);
  // 100 - 120 = -20, Setup gives 50, and 50 - 5 = 45; the last hit lowers the counter to 40
  // unrecorded.
  EXPECT_EQ(recorder.values, (std::vector<std::int32_t>{-20, 50, 45}));
  EXPECT_EQ(stat.CurrentValue(), 40);
}

}  // namespace
}  // namespace inkfront
