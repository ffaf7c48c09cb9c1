/*
 * Keeps one steady-clock start point in a function-local static, which MarkLaunch overwrites, so
 * changes to the system time do not disturb the measured span.
 */
#include "app/launch_clock.h"

#include <chrono>

namespace inkfront {

namespace {
std::chrono::steady_clock::time_point& Launch() {
  static std::chrono::steady_clock::time_point launch = std::chrono::steady_clock::now();
  return launch;
}
}  // namespace

void MarkLaunch() { Launch() = std::chrono::steady_clock::now(); }

double SecondsSinceLaunch() { return std::chrono::duration<double>(std::chrono::steady_clock::now() - Launch()).count(); }

}  // namespace inkfront
