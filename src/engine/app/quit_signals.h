#pragma once
// SIGINT and SIGTERM (Ctrl+C, a system shutdown, a task manager) end the frame loop the way closing
// the window does, so every component hears the quit (the save file is written) instead of the
// process dying mid-frame. The handler only raises a flag, which the loop reads between frames:
// nothing else is safe inside a signal handler. A second signal ends the process at once, so a
// quit that hangs can still be interrupted. POSIX.
namespace ink {

class QuitSignals {
 public:
  // Installs the handlers (again, after a signal has been taken).
  static void Install();
  // True once a signal has asked to quit.
  static bool Requested();
  // Forgets a request (tests).
  static void Clear();
};

}  // namespace ink
