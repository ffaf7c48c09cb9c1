/*
 * Checks the generator's fixed output, the ranges drawn from it and the unique ids. The random
 * source is shared by the process, so tests that compare or collect game draws seed it first, and
 * the order of the calls is part of the result. Game draws and ids follow separate sequences, set
 * by Seed and SeedIds, and making an id must not move the game's. The statistical checks use fixed
 * seeds, so their outcome repeats from run to run.
 */
#include "engine/base/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <regex>
#include <set>
#include <vector>

namespace ink {
namespace {

// A mixed run of draws, as game logic makes them.
std::vector<double> Draws(int count) {
  // Each pass adds three values, so Draws(200) holds 600. Every int from this range and every
  // float is exact as a double, so comparing two vectors compares the draws themselves.
  std::vector<double> out;
  for (int i = 0; i < count; ++i) {
    out.push_back(Random::Range(0, 1000));
    out.push_back(Random::Range(-5.0f, 5.0f));
    out.push_back(Random::Value());
  }
  return out;
}

TEST(Random, GeneratorMatchesThePublishedAlgorithm) {
  // xoshiro256** over SplitMix64, checked against an independent implementation: replays and
  // bug reports recorded on one platform must play back on every other.
  Xoshiro256 generator(42);
  EXPECT_EQ(generator.Next(), 0x15780b2e0c2ec716ull);
  EXPECT_EQ(generator.Next(), 0x6104d9866d113a7eull);
  EXPECT_EQ(generator.Next(), 0xae17533239e499a1ull);
}

TEST(Random, SameSeedSameSequence) {
  Random::Seed(1234);
  const auto first = Draws(200);
  // Still 1234 after 600 draws: it is the seed that was set, not the generator's moving state.
  EXPECT_EQ(Random::SeedInUse(), 1234u);
  Random::Seed(1234);
  EXPECT_EQ(Draws(200), first);
  Random::Seed(1235);
  EXPECT_NE(Draws(200), first);
}

TEST(Random, IntegerRangeExcludesTheUpperBound) {
  struct Case { int a, b; };
  // The cases at INT_MIN and INT_MAX check that the bounds are not lost to overflow.
  for (const Case c : {Case{0, 1}, Case{-3, 3}, Case{10, 13}, Case{INT_MIN, INT_MIN + 2}, Case{INT_MAX - 2, INT_MAX}}) {
    Random::Seed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      const int v = Random::Range(c.a, c.b);
      ASSERT_GE(v, c.a) << c.a << ".." << c.b;
      ASSERT_LT(v, c.b) << c.a << ".." << c.b;
      seen.insert(v);
    }
    // With 2000 draws from at most six values, each should turn up. For {-3, 3} that is six
    // distinct values, -3 to 2.
    EXPECT_EQ(static_cast<long long>(seen.size()), static_cast<long long>(c.b) - c.a) << "every value drawn";
  }
}

// The first argument comes back even when it is the larger, so Range(7, 2) is 7; the ends are not
// swapped as they are for floats.
TEST(Random, EmptyOrReversedIntegerRangeGivesTheLowerArgument) {
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(7, 2), 7);
}

TEST(Random, FullIntegerRangeStaysInBounds) {
  Random::Seed(3);
  bool negative = false, positive = false;
  for (int i = 0; i < 1000; ++i) {
    // The width of this range is 4294967295, which does not fit an int, so it can't be computed by
    // signed subtraction. Seeing both signs shows that neither half is lost.
    const int v = Random::Range(INT_MIN, INT_MAX);
    ASSERT_LT(v, INT_MAX);
    negative |= v < 0;
    positive |= v > 0;
  }
  EXPECT_TRUE(negative && positive);
}

TEST(Random, IntegerRangeIsEven) {
  Random::Seed(99);
  std::vector<int> counts(10, 0);
  constexpr int kDraws = 100000;
  for (int i = 0; i < kDraws; ++i) ++counts[static_cast<std::size_t>(Random::Range(0, 10))];
  // Each value is expected 10000 times and may be off by 500. Chance alone gives a spread of about
  // 95, so only a real bias gets that far.
  for (int count : counts) EXPECT_NEAR(count, kDraws / 10, kDraws / 10 * 0.05);
}

TEST(Random, FloatRangeIncludesBothEndsInEitherOrder) {
  struct Case { float a, b; };
  for (const Case c : {Case{0, 1}, Case{-2.5f, 2.5f}, Case{5, 1}, Case{1e-6f, 2e-6f}, Case{-1e30f, 1e30f}}) {
    Random::Seed(11);
    const float lo = std::min(c.a, c.b), hi = std::max(c.a, c.b);
    // Each starts at the opposite end, so the first draw replaces it. For {-2.5, 2.5} the least
    // draw must then fall below -2.45 and the greatest rise above 2.45.
    float least = hi, most = lo;
    for (int i = 0; i < 5000; ++i) {
      const float v = Random::Range(c.a, c.b);
      ASSERT_GE(v, lo);
      ASSERT_LE(v, hi);
      least = std::min(least, v);
      most = std::max(most, v);
    }
    // Spread over the whole range, not bunched at one end.
    EXPECT_LT(least, lo + (hi - lo) * 0.01f);
    EXPECT_GT(most, hi - (hi - lo) * 0.01f);
  }
  EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, ValueIsWithinZeroAndOne) {
  Random::Seed(5);
  double sum = 0;
  for (int i = 0; i < 10000; ++i) {
    const float v = Random::Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    sum += v;
  }
  // The mean of 10000 even draws strays by about 0.003, so 0.02 leaves ample room.
  EXPECT_NEAR(sum / 10000, 0.5, 0.02);
}

TEST(Random, NewIdIsAVersion4Uuid) {
  // The third group starts with the version, 4. The fourth starts with 8, 9, a or b, the digits
  // whose top two bits are 10, which mark the standard UUID layout.
  const std::regex shape("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  std::set<std::string> ids;
  for (int i = 0; i < 1000; ++i) {
    const std::string id = Random::NewId();
    ASSERT_TRUE(std::regex_match(id, shape)) << id;
    ids.insert(id);
  }
  EXPECT_EQ(ids.size(), 1000u);
}

TEST(Random, IdsNeverDisturbTheGameSequence) {
  Random::Seed(2024);
  const auto plain = Draws(50);
  Random::Seed(2024);
  std::vector<double> withIds;
  for (int i = 0; i < 50; ++i) {
    // Ids are made both before and between the draws, which must otherwise keep the order used in
    // Draws for the vectors to match.
    Random::NewId();
    withIds.push_back(Random::Range(0, 1000));
    withIds.push_back(Random::Range(-5.0f, 5.0f));
    Random::NewId();
    withIds.push_back(Random::Value());
  }
  EXPECT_EQ(withIds, plain);
}

TEST(Random, SeededIdsRepeat) {
  Random::SeedIds(77);
  // Two ids are kept, so the repeat covers the sequence and not just its first step.
  const std::string a = Random::NewId(), b = Random::NewId();
  EXPECT_NE(a, b);
  Random::SeedIds(77);
  EXPECT_EQ(Random::NewId(), a);
  EXPECT_EQ(Random::NewId(), b);
}

}  // namespace
}  // namespace ink
