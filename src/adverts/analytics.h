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

  // {"event":"initialize"}: the service starts (once a run, by the advert manager).
  static void Initialize();
  // {"event":"progression","status":"complete","progression":NAME,"score":SCORE}
  static void ProgressionEvent(ProgressionStatus status, std::string_view progression, std::int32_t score);
  // {"event":"rewarded_advert","unit":UNIT,"outcome":"rewarded"|"closed"|"failed_to_show"|"failed_to_load"}
  static void AdvertEvent(std::string_view unit, std::string_view outcome);

  static std::string_view StatusName(ProgressionStatus status);
};

}  // namespace inkfront
