#pragma once
#include <optional>

#include "app/command_line.h"
#include "app/replay/run_recording.h"

namespace inkfront {

// Loads the first scene and plays it, in a window or headless: with the bot, recording the input,
// or playing a recording back (whose scene, difficulty and seed the options then carry). Returns
// the exit code.
int RunGame(const CommandLine& options, std::optional<RunRecording> replay = std::nullopt);

}  // namespace inkfront
