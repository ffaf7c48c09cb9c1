#include "engine/app/quit_signals.h"

#include <csignal>

namespace ink {
namespace {

volatile std::sig_atomic_t g_requested = 0;

void OnSignal(int) { g_requested = 1; }

}  // namespace

void QuitSignals::Install() {
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  // Back to the default after one signal: the second one ends the process.
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool QuitSignals::Requested() { return g_requested != 0; }

void QuitSignals::Clear() { g_requested = 0; }

}  // namespace ink
