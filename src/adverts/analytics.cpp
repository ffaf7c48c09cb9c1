#include "adverts/analytics.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/storage/data_dir.h"

namespace inkfront {

std::string_view Analytics::StatusName(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start: return "start";
    case ProgressionStatus::Complete: return "complete";
    case ProgressionStatus::Fail: return "fail";
  }
  return "unknown";
}

void Analytics::ProgressionEvent(ProgressionStatus status, std::string_view progression, std::int32_t score) {
  nlohmann::json line = {{"event", "progression"},
                         {"status", StatusName(status)},
                         {"progression", progression},
                         {"score", score}};
  try {
    const auto path = ink::DataDir::Path(FILE_NAME);
    std::ofstream out(path, std::ios::app | std::ios::binary);
    if (!out) {
      ink::Log::Error("analytics: cannot open " + path.string());
      return;
    }
    // Names come from scene names and may hold any byte; an invalid sequence is replaced, not thrown.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    if (!out) ink::Log::Error("analytics: cannot write " + path.string());
  } catch (const std::exception& e) {
    ink::Log::Error(std::string("analytics: ") + e.what());
  }
}

}  // namespace inkfront
