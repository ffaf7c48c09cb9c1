/*
 * Builds a JSON object for each game event and hands it to AppendJsonLine, which opens the log and
 * appends on every call. The write result is dropped here, so callers do not learn that an event
 * was lost.
 */
#include "adverts/analytics.h"

#include <nlohmann/json.hpp>

#include "adverts/json_lines.h"

namespace inkfront {

std::string_view Analytics::StatusName(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start: return "start";
    case ProgressionStatus::Complete: return "complete";
    case ProgressionStatus::Fail: return "fail";
  }
  // Reached only by a value cast from outside the enum, as the switch covers its three names.
  return "unknown";
}

void Analytics::Initialize() { AppendJsonLine(FILE_NAME, {{"event", "initialize"}}, "analytics"); }

void Analytics::ProgressionEvent(ProgressionStatus status, std::string_view progression, std::int32_t score) {
  nlohmann::json line = {{"event", "progression"},
                         {"status", StatusName(status)},
                         {"progression", progression},
                         {"score", score}};
  AppendJsonLine(FILE_NAME, line, "analytics");
}

void Analytics::AdvertEvent(std::string_view unit, std::string_view outcome) {
  AppendJsonLine(FILE_NAME, {{"event", "rewarded_advert"}, {"unit", unit}, {"outcome", outcome}}, "analytics");
}

}  // namespace inkfront
