#pragma once
// Runs a world frame after frame: in a window on real time, or headless at a fixed 1/60 s per
// frame (the same seed and inputs then give the same run). Headless runs draw only when a
// screenshot is asked for, and then only the last frame.
#include <functional>
#include <string>

namespace ink {

class World;

struct AppOptions {
  bool headless = false;
  long long frames = -1;        // stop after this many frames; -1: until the window closes
  std::string screenshot;       // PNG of the last frame
  int width = 1280, height = 720;
  bool fullscreen = false;
  std::string title = "Inkfront";
  // Called at the start of every frame, before the world ticks (a bot injects its input here).
  std::function<void(World&)> beforeFrame;
  // Called after every frame; returning false ends the run.
  std::function<bool(World&)> afterFrame;
  // Chooses each frame's time step from the measured one (headless: the fixed 1/60 s), just
  // before the world ticks; a replay hands back the recorded steps.
  std::function<float(float measured)> frameTime;
  // False: a window's keyboard, mouse, touch, pad and focus events never reach the game (a
  // replay plays its own); closing the window and F11 still work.
  bool deviceInput = true;
};

struct AppResult {
  int exitCode = 0;
  long long frames = 0;
  std::string renderer;  // what drew the frames, for the log
};

class Application {
 public:
  static constexpr float kHeadlessFrameTime = 1.0f / 60.0f;
  static AppResult Run(World& world, const AppOptions& options);
  // True when a window can be opened here (a display, or a video driver that needs none).
  static bool HasDisplay();
  // Call before SDL starts. Without a usable XDG_RUNTIME_DIR every run prints a harmless error:
  // point it at a private folder of this user's (created 0700; one that exists must be this
  // user's and closed to others, else the variable is left as it was).
  static void PrepareEnvironment();

 private:
  static AppResult RunHeadless(World& world, const AppOptions& options);
  static AppResult RunWindowed(World& world, const AppOptions& options);
};

}  // namespace ink
