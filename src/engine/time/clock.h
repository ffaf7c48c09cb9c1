#pragma once
// The frame clock. The world advances it once per frame by the real time it is handed (a fixed
// 1/60 s when headless), so nothing reads a wall clock behind the frame's back.

namespace ink {

struct Clock {
  float deltaTime = 0;          // game seconds of this frame (real delta × time scale)
  float unscaledDeltaTime = 0;  // real seconds of this frame
  float timeScale = 1;          // 0 stops game time; the real clock goes on
  float fixedDeltaTime = 0.02f; // the physics step: 50 Hz of game time
  float maximumDeltaTime = 1.0f / 3.0f;  // a long stall is not replayed as many physics steps
  double time = 0;              // game seconds since the world began
  double unscaledTime = 0;      // real seconds since the world began
  double fixedTime = 0;         // game seconds of fixed steps taken
  long long frameCount = 0;
  bool inFixedStep = false;
  double fixedAccumulator = 0;
};

// Reads the current world's clock. Inside FixedUpdate, DeltaTime is the fixed step, as every
// per-step integration expects.
class Time {
 public:
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float FixedDeltaTime();
  static float TimeScale();
  static void SetTimeScale(float scale);
  static double GameTime();
  static double RealTime();
  static long long FrameCount();
};

}  // namespace ink
