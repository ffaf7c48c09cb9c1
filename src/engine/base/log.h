#pragma once
// The debug log. Every line also goes to stderr (unless muted); tests read the kept lines back.
#include <string>
#include <string_view>
#include <vector>

namespace ink {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  // Lines kept since the last Clear (at most the newest 10,000).
  static const std::vector<LogLine>& Lines();
  static void Clear();
  // True when a kept line of at least `level` contains `fragment`.
  static bool Contains(std::string_view fragment, LogLevel level = LogLevel::Info);
  static int Count(LogLevel level);
  // Echo to stderr: on by default, tests and headless runs may mute the chatter.
  static void SetEcho(LogLevel minimum);
  static void MuteEcho();
};

}  // namespace ink
