#pragma once
// Wall-clock time for the daily bonus, stored as ISO 8601 text with the device's offset
// ("2026-12-24T09:15:00+01:00"), which reads back the same whatever the device's language or
// region. Tests set the clock.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace inkfront {

using WallTime = std::chrono::system_clock::time_point;

// The current time; the system clock unless a test has set another.
WallTime WallClockNow();
// Null restores the system clock.
void SetWallClock(std::function<WallTime()> clock);

// "YYYY-MM-DDTHH:MM:SS+HH:MM" in the device's local time.
std::string FormatIso8601(WallTime time);
// Reads that form, with "Z" or any offset; nothing for anything else (other forms, impossible
// dates, trailing text).
std::optional<WallTime> ParseIso8601(std::string_view text);

}  // namespace inkfront
