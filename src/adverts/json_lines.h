#pragma once
// One JSON object per line, appended to a file of the user data folder: the shape the analytics
// and attribution layers write, ready to be shipped to whichever service the game is published
// with. A folder that cannot be written loses the line (logged), never the game.
#include <nlohmann/json.hpp>
#include <string>

namespace inkfront {

// False when the line could not be written; `layer` names the writer in the log.
bool AppendJsonLine(const std::string& fileName, const nlohmann::json& line, const std::string& layer);

}  // namespace inkfront
