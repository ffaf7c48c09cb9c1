#pragma once
#include <string>
#include <vector>

namespace inkfront {

// Everything main() does; returns the process exit code.
int RunProgram(const std::vector<std::string>& args);

}  // namespace inkfront
