/*
 * Serves the preference calls from one in-memory store for the whole process. Getters, setters,
 * deletes and Save go through Loaded, which reads the file on first use; getters then answer from
 * the map, while changes alter the map first and rewrite the whole file after. Damage found while
 * loading passes through KeepDamaged, which decides whether this session may write.
 */
#include "engine/storage/preferences.h"

#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/storage/data_dir.h"
#include "engine/storage/file_io.h"
#include "engine/storage/preferences_json.h"

namespace ink {
namespace {

struct Store {
  bool loaded = false;
  std::filesystem::path file;
  PreferenceMap values;
  bool unsaved = false;  // memory holds what the file does not (a write failed)
  bool mayWrite = true;  // false while a damaged file could not be kept aside
};

Store& State() {
  static Store store;
  return store;
}

bool Write(Store& s) {
  // Leaves `unsaved` as it was; a change made before this call stays in memory alone.
  if (!s.mayWrite) return false;
  s.unsaved = !WriteFileAtomic(s.file, SerializePreferences(s.values));
  return !s.unsaved;
}

void KeepDamaged(Store& s) {
  if (auto kept = MoveAside(s.file, "damaged")) {
    Log::Warning("Preferences: kept the damaged file as " + kept->string() +
                 "; defaults stand in for what could not be read");
    // The store already holds what could be read. If this write fails, `unsaved` makes the next
    // change try again.
    Write(s);
  } else {
    s.mayWrite = false;
    Log::Error("Preferences: leaving " + s.file.string() + " as it is; changes will not be saved this session");
  }
}

Store& Loaded() {
  Store& s = State();
  if (s.loaded) return s;
  s = Store{};
  // Set whatever the read brings, so a missing or damaged file is not read again on the next call.
  s.loaded = true;
  s.file = DataDir::Path(Preferences::kFileName);

  ReadResult read = ReadWholeFile(s.file);
  if (read.status == ReadResult::Status::Missing) return s;
  if (!read.Ok()) {
    Log::Warning("Preferences: " + read.error + "; using defaults");
    KeepDamaged(s);
    return s;
  }
  ParsedPreferences parsed = ParsePreferences(read.contents);
  s.values = std::move(parsed.values);
  if (parsed.problems.empty()) return s;
  for (const std::string& problem : parsed.problems) Log::Warning("Preferences: " + s.file.string() + ": " + problem);
  KeepDamaged(s);
  return s;
}

template <class T>
void Set(std::string_view key, T value) {
  Store& s = Loaded();
  // A key holding the other kind is replaced: with text "5" stored, SetInt to 5 finds `current`
  // null, so the entry becomes an int and is written. An equal value returns early unless an
  // earlier write failed.
  auto it = s.values.find(key);
  if (it == s.values.end()) {
    s.values.emplace(std::string(key), PreferenceValue(std::move(value)));
  } else if (const T* current = std::get_if<T>(&it->second); current && *current == value && !s.unsaved) {
    return;
  } else {
    it->second = std::move(value);
  }
  Write(s);
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
  const Store& s = Loaded();
  auto it = s.values.find(key);
  if (it == s.values.end()) return fallback;
  const int* value = std::get_if<int>(&it->second);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  const Store& s = Loaded();
  auto it = s.values.find(key);
  if (it == s.values.end()) return std::string(fallback);
  const std::string* value = std::get_if<std::string>(&it->second);
  return value ? *value : std::string(fallback);
}

bool Preferences::HasKey(std::string_view key) { return Loaded().values.contains(key); }

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }

void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Preferences::DeleteKey(std::string_view key) {
  Store& s = Loaded();
  auto it = s.values.find(key);
  // An absent key still goes on to Write when an earlier write failed.
  if (it == s.values.end() && !s.unsaved) return;
  if (it != s.values.end()) s.values.erase(it);
  Write(s);
}

void Preferences::DeleteAll() {
  Store& s = Loaded();
  if (s.values.empty() && !s.unsaved) return;
  s.values.clear();
  Write(s);
}

bool Preferences::Save() { return Write(Loaded()); }

// Resets `mayWrite` too, so the next load tries again to keep a damaged file aside.
void Preferences::Reload() { State() = Store{}; }

std::filesystem::path Preferences::FilePath() {
  // Goes to State, not Loaded, so asking for the path reads no file.
  const Store& s = State();
  return s.loaded ? s.file : DataDir::Path(kFileName);
}

}  // namespace ink
