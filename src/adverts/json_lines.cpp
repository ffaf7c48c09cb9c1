#include "adverts/json_lines.h"

#include <fstream>

#include "engine/base/log.h"
#include "engine/storage/data_dir.h"

namespace inkfront {

bool AppendJsonLine(const std::string& fileName, const nlohmann::json& line, const std::string& layer) {
  try {
    const auto path = ink::DataDir::Path(fileName);
    std::ofstream out(path, std::ios::app | std::ios::binary);
    if (!out) {
      ink::Log::Error(layer + ": cannot open " + path.string());
      return false;
    }
    // Names come from scene names and may hold any byte; an invalid sequence is replaced, not thrown.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    if (!out) {
      ink::Log::Error(layer + ": cannot write " + path.string());
      return false;
    }
    return true;
  } catch (const std::exception& e) {
    ink::Log::Error(layer + ": " + e.what());
    return false;
  }
}

}  // namespace inkfront
