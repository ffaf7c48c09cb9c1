#pragma once
// Analytics: the game's own event log. Each event is one JSON object on its own line of
// "analytics.jsonl" in the user data folder, ready to be shipped to whichever service the game is
// published with. A folder that cannot be written loses the event (logged), never the battle.
#include <cstdint>
#include <string>
#include <string_view>

namespace inkfront {

enum class ProgressionStatus { Start, Complete, Fail };

class Analytics {
 public:
  static inline const std::string FILE_NAME = "analytics.jsonl";

  // {"event":"progression","status":"complete","progression":NAME,"score":SCORE}
  static void ProgressionEvent(ProgressionStatus status, std::string_view progression, std::int32_t score);

  static std::string_view StatusName(ProgressionStatus status);
};

}  // namespace inkfront
