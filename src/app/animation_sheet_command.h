#pragma once
#include <string>

namespace inkfront {

// Renders every stick-figure animation into one labelled PNG. Returns the exit code.
int WriteAnimationSheet(const std::string& path);

}  // namespace inkfront
