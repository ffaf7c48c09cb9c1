/*
 * Turns wall-clock times into ISO 8601 text and back, and holds the replaceable clock behind
 * WallClockNow. Formatting asks the system for the local offset; parsing does its own calendar
 * arithmetic from the offset in the text, so the device's present time zone plays no part in it.
 */
#include "meta/daily/local_time.h"

#include <cctype>
#include <ctime>

#include <fmt/format.h>

namespace inkfront {
namespace {
// Built on first use, so it is ready even for code that runs during static initialisation. An
// empty function stands for the system clock.
std::function<WallTime()>& Clock() {
  static std::function<WallTime()> clock;
  return clock;
}

// Digits at text[at, at + count), or nothing.
std::optional<int> Number(std::string_view text, std::size_t at, std::size_t count) {
  if (at + count > text.size()) return std::nullopt;
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    // The cast keeps isdigit defined for bytes above 127, which are negative where char is signed.
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// Days since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's algorithm).
long long DaysFromCivil(int y, int m, int d) {
  // Years run from March here, which puts the leap day last. 1970-01-01 therefore counts in year
  // 1969: era 4, yoe 369, doy 306, doe 135080, and 584388 + 135080 - 719468 = 0.
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

int DaysInMonth(int y, int m) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return m == 2 && leap ? 29 : days[m - 1];
}
}  // namespace

WallTime WallClockNow() { return Clock() ? Clock()() : std::chrono::system_clock::now(); }
void SetWallClock(std::function<WallTime()> clock) { Clock() = std::move(clock); }

std::string FormatIso8601(WallTime time) {
  const std::time_t t = std::chrono::system_clock::to_time_t(time);
  std::tm local{};
  localtime_r(&t, &local);
  const long offset = local.tm_gmtoff;
  // Sign and size are written apart: an offset of -12600 seconds gives 210 minutes and prints as
  // -03:30.
  const long minutes = (offset < 0 ? -offset : offset) / 60;
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{:02}:{:02}", local.tm_year + 1900, local.tm_mon + 1,
                     local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, offset < 0 ? '-' : '+', minutes / 60,
                     minutes % 60);
}

std::optional<WallTime> ParseIso8601(std::string_view s) {
  // YYYY-MM-DDTHH:MM:SS then Z or ±HH:MM
  if (s.size() < 20 || s[4] != '-' || s[7] != '-' || (s[10] != 'T' && s[10] != 't') || s[13] != ':' || s[16] != ':')
    return std::nullopt;
  const auto year = Number(s, 0, 4), month = Number(s, 5, 2), day = Number(s, 8, 2);
  const auto hour = Number(s, 11, 2), minute = Number(s, 14, 2), second = Number(s, 17, 2);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  // The month is checked before DaysInMonth uses it as a table index.
  if (*month < 1 || *month > 12 || *day < 1 || *day > DaysInMonth(*year, *month) || *hour > 23 || *minute > 59 ||
      *second > 59)
    return std::nullopt;
  long long offsetSeconds = 0;
  std::string_view zone = s.substr(19);
  if (zone == "Z" || zone == "z") {
    offsetSeconds = 0;
  } else {
    // Exactly six characters, so fractions of a second and trailing text are refused.
    if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || zone[3] != ':') return std::nullopt;
    const auto oh = Number(zone, 1, 2), om = Number(zone, 4, 2);
    if (!oh || !om || *oh > 18 || *om > 59) return std::nullopt;
    offsetSeconds = (*oh * 3600LL + *om * 60LL) * (zone[0] == '-' ? -1 : 1);
  }
  // The text holds local time, so the offset comes off: 09:15 at +01:00 is 08:15 UTC.
  const long long seconds =
      DaysFromCivil(*year, *month, *day) * 86400LL + *hour * 3600LL + *minute * 60LL + *second - offsetSeconds;
  return WallTime(std::chrono::seconds(seconds));
}

}  // namespace inkfront
