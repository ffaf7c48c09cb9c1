#pragma once
#include "app/command_line.h"

namespace inkfront {

// Loads the first scene and plays it, in a window or headless. Returns the exit code.
int RunGame(const CommandLine& options);

}  // namespace inkfront
