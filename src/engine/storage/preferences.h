#pragma once
// The player's small settings (volumes, language, tutorial seen, ...) as integer and text values
// by key, kept across runs in "preferences.json" in the data folder (see preferences_json.h).
//
// Loaded on first use from the data folder current at that moment. Writes go through at once:
// every call that changes a value rewrites the file atomically (it is tiny), so a crash loses
// nothing; setting a value it already has writes nothing. A failed write is logged as an error,
// the values stay in memory and the next change or Save tries again.
//
// A damaged file (not JSON, wrong kinds of value, unreadable) never stops the game: every value
// that can be read is kept, defaults stand in for the rest, a warning names the file and each
// problem, and the damaged file is kept aside as "preferences.json.damaged-<time>" before a
// sound file replaces it. If it cannot be kept aside it is left alone and nothing is saved.
// Main thread only.
#include <filesystem>
#include <string>
#include <string_view>

namespace ink {

class Preferences {
 public:
  static constexpr std::string_view kFileName = "preferences.json";

  // The stored value, or `fallback` when the key is absent or holds the other kind.
  static int GetInt(std::string_view key, int fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static bool HasKey(std::string_view key);

  // Text is UTF-8; invalid bytes are stored as U+FFFD.
  static void SetInt(std::string_view key, int value);
  static void SetString(std::string_view key, std::string_view value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Writes the file now; true when it holds the current values.
  static bool Save();
  // Forgets everything in memory (unsaved values too); the next use reads the file again from
  // the data folder current then. For restarts and tests.
  static void Reload();
  // The file in use, or the one the next use will read.
  static std::filesystem::path FilePath();
};

}  // namespace ink
