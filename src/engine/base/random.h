#pragma once
// Random numbers. Game logic draws every number from ONE seedable generator, so the same seed and
// the same inputs replay the same battle on every platform and standard library: the algorithm is
// xoshiro256** seeded through SplitMix64, written here rather than taken from <random>, whose
// distributions differ between libraries. Identifiers come from a second generator, so minting an
// id never shifts the game-logic sequence. Main thread only.
#include <array>
#include <cstdint>
#include <string>

namespace ink {

// xoshiro256** 1.0 (Blackman and Vigna, public domain); the four words of state are filled from
// the seed by SplitMix64, so any seed, 0 included, gives a good sequence.
class Xoshiro256 {
 public:
  explicit Xoshiro256(std::uint64_t seed = 0) { Seed(seed); }
  void Seed(std::uint64_t seed);
  std::uint64_t Next();
  // Integer in [0, bound) without modulo bias; 0 when bound is 0.
  std::uint64_t Below(std::uint64_t bound);
  // Float in [0, 1], both ends included, in steps of 1 / (2^24 - 1).
  float Unit();

 private:
  std::array<std::uint64_t, 4> s_{};
};

class Random {
 public:
  // Restart the game-logic sequence. Until the first call the sequence starts from a seed drawn
  // from the system, so ordinary play varies; SeedInUse tells which, for bug reports and replays.
  static void Seed(std::uint64_t seed);
  static std::uint64_t SeedInUse();

  // Integer in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
  static int Range(int minInclusive, int maxExclusive);
  // Float between a and b, both included; either order.
  static float Range(float a, float b);
  // Float in [0, 1], both ends included.
  static float Value();

  // A random (version 4) UUID in lowercase text, "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" with y one
  // of 8, 9, a, b. Drawn from the id generator, seeded from std::random_device unless SeedIds
  // makes it deterministic (headless runs, tests).
  static std::string NewId();
  static void SeedIds(std::uint64_t seed);
};

}  // namespace ink
