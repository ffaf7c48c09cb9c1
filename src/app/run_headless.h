#pragma once
#include "app/command_line.h"

namespace inkfront {

// Loads the scene and runs it without a window at a fixed 1/60 s per frame. Returns the exit code.
int RunHeadless(const CommandLine& options);

}  // namespace inkfront
