#pragma once
// The game as a browser page (the web build only): the frame loop the browser drives, the
// canvas's size, and the page being hidden (a phone's tab switched away or closed).
#include <functional>

namespace ink {

class World;

class WebPage {
 public:
  // True in a browser page; false under node (the test programs and command-line tools).
  static bool InBrowser();
  // The page's size in CSS pixels: the window fills it, drawn at the device's pixel ratio.
  static void FitWindow(int& width, int& height);
  // Hands `step` to the browser, once per animation frame, until it returns false. Never
  // returns: what the frames use must outlive the caller's stack (keep it on the heap).
  [[noreturn]] static void RunFrames(World& world, std::function<bool()> step);
};

}  // namespace ink
