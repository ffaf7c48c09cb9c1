/*
 * Runs two separate generators, one for game logic and one for ids, each created on first use with
 * a system seed that an explicit seeding call then replaces. The Random functions are thin layers
 * over Next, so a replay depends on the number and order of draws as well as on the seed.
 */
#include "engine/base/random.h"

#include <chrono>
#include <random>

namespace ink {
namespace {

// k must be 1 to 63: with 0 the right shift would be by 64, which is undefined.
constexpr std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

std::uint64_t SplitMix64(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// The system's entropy where there is some; the clock where std::random_device throws.
std::uint64_t SystemSeed() {
  try {
    std::random_device device;
    // The device yields 32 bits a call, so two calls fill the 64-bit seed.
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
  } catch (...) {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  }
}

struct GameGenerator {
  // Must stay declared before `engine`, which is initialised from it; members are initialised in
  // declaration order.
  std::uint64_t seed = SystemSeed();
  Xoshiro256 engine{seed};
};

GameGenerator& Game() {
  static GameGenerator generator;
  return generator;
}

Xoshiro256& Ids() {
  static Xoshiro256 generator{SystemSeed()};
  return generator;
}

}  // namespace

void Xoshiro256::Seed(std::uint64_t seed) {
  // Each call advances the local copy of `seed`, so the four words differ and the caller's value
  // is untouched.
  for (auto& word : s_) word = SplitMix64(seed);
}

std::uint64_t Xoshiro256::Next() {
  const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

std::uint64_t Xoshiro256::Below(std::uint64_t bound) {
  if (bound == 0) return 0;
  // Reject the lowest (2^64 mod bound) draws so every remainder is equally likely.
  const std::uint64_t threshold = (0 - bound) % bound;
  for (;;) {
    const std::uint64_t r = Next();
    // For bound 10, 2^64 mod 10 is 6, so draws 0 to 5 are thrown away. Under half of the draws are
    // rejected for any bound, so the loop ends quickly, but one call may consume several draws.
    if (r >= threshold) return r % bound;
  }
}

float Xoshiro256::Unit() {
  // 24 bits fill a float's significand exactly; dividing by 2^24 - 1 makes 1 reachable.
  return static_cast<float>(Next() >> 40) / 16777215.0f;
}

void Random::Seed(std::uint64_t seed) {
  Game().seed = seed;
  Game().engine.Seed(seed);
}

std::uint64_t Random::SeedInUse() { return Game().seed; }

int Random::Range(int minInclusive, int maxExclusive) {
  // An empty range returns without drawing, so it does not advance the sequence.
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened before subtracting, because the distance between two ints can exceed an int: the full
  // range spans 2^32 - 1.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(Game().engine.Below(span)));
}

float Random::Range(float a, float b) {
  const double t = Game().engine.Unit();
  // Worked in double so that b - a cannot overflow: from -3e38 to 3e38 the difference is beyond a
  // float's range.
  auto result = static_cast<float>(static_cast<double>(a) + (static_cast<double>(b) - a) * t);
  // Rounding to float may step just outside the bounds; keep the promise.
  const float lo = a < b ? a : b;
  const float hi = a < b ? b : a;
  if (result < lo) result = lo;
  if (result > hi) result = hi;
  return result;
}

float Random::Value() { return Game().engine.Unit(); }

std::string Random::NewId() {
  std::array<std::uint8_t, 16> bytes{};
  for (int half = 0; half < 2; ++half) {
    std::uint64_t word = Ids().Next();
    // The most significant byte goes first, so a given id seed produces the same text whatever the
    // machine's byte order.
    for (int i = 0; i < 8; ++i) bytes[half * 8 + i] = static_cast<std::uint8_t>(word >> (56 - 8 * i));
  }
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4: random
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // variant 10xx: RFC 4122

  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  for (int i = 0; i < 16; ++i) {
    // Dashes before bytes 4, 6, 8 and 10 give the 8-4-4-4-12 digit grouping.
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += kHex[bytes[i] >> 4];
    text += kHex[bytes[i] & 0x0F];
  }
  return text;
}

void Random::SeedIds(std::uint64_t seed) { Ids().Seed(seed); }

}  // namespace ink
