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

 private:
  static AppResult RunHeadless(World& world, const AppOptions& options);
  static AppResult RunWindowed(World& world, const AppOptions& options);
};

}  // namespace ink
