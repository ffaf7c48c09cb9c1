/*
 * Keeps log lines in one list for the whole process and echoes those at or above a threshold to
 * stderr. The per-level calls go through Write, which stores before it echoes, so muting changes
 * what reaches stderr but not what Lines, Contains and Count see.
 */
#include "engine/base/log.h"

#include <cstdio>

namespace ink {
namespace {
constexpr std::size_t kMaxKept = 10000;

struct LogState {
  std::vector<LogLine> lines;
  int echoMinimum = static_cast<int>(LogLevel::Warning);
};

LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
  }
  return "";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  auto& s = State();
  // A full list drops its oldest 5,000 lines in one go, so the cost of shifting the rest is paid
  // once per 5,000 writes instead of on each one.
  if (s.lines.size() >= kMaxKept) s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxKept / 2);
  s.lines.push_back({level, std::string(text)});
  if (static_cast<int>(level) >= s.echoMinimum) {
    // The view need not end in a null character, hence the explicit length.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
  }
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

const std::vector<LogLine>& Log::Lines() { return State().lines; }
void Log::Clear() { State().lines.clear(); }

bool Log::Contains(std::string_view fragment, LogLevel level) {
  for (const auto& l : State().lines)
    if (l.level >= level && l.text.find(fragment) != std::string::npos) return true;
  return false;
}

int Log::Count(LogLevel level) {
  int n = 0;
  for (const auto& l : State().lines) n += l.level == level;
  return n;
}

void Log::SetEcho(LogLevel minimum) { State().echoMinimum = static_cast<int>(minimum); }
// 99 is above the value of each LogLevel, so nothing passes the test in Write.
void Log::MuteEcho() { State().echoMinimum = 99; }

}  // namespace ink
