/*
 * Works out, creates and remembers the folder for the player's files. One shared state holds the
 * chosen and the resolved path; Set resets it, and Get resolves and creates the folder, then
 * returns the stored path once that has worked. The state has no lock.
 */
#include "engine/storage/data_dir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "engine/base/log.h"
#include "engine/storage/file_io.h"

namespace ink {
namespace {

constexpr const char* kAppFolder = "Inkfront";

struct DataDirState {
  std::filesystem::path chosen;  // empty: the default
  std::filesystem::path resolved;
  bool ready = false;        // resolved and created
  bool reportedFailure = false;
};

DataDirState& State() {
  static DataDirState state;
  return state;
}

std::filesystem::path HomeFolder() {
  // An empty HOME counts as unset, and the user's entry in the password database is tried next.
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir) return entry->pw_dir;
  return {};
}

}  // namespace

std::filesystem::path DataDir::Default() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    std::filesystem::path base(xdg);
    if (base.is_absolute()) return base / kAppFolder;
  }
  const std::filesystem::path home = HomeFolder();
  if (home.empty()) {
    Log::Warning("DataDir: no home folder; keeping the player's files in the current folder");
    return std::filesystem::current_path() / kAppFolder;
  }
  return home / ".local" / "share" / kAppFolder;
}

void DataDir::Set(std::filesystem::path folder) {
  auto& s = State();
  s.chosen = std::move(folder);
  s.resolved.clear();
  s.ready = false;
  // Lets a new folder report its own failure, even if the previous one was already logged.
  s.reportedFailure = false;
}

// The reference is to the shared state, so a later Set changes what it shows; copy the path to
// keep it.
const std::filesystem::path& DataDir::Get() {
  auto& s = State();
  if (s.ready) return s.resolved;
  if (s.resolved.empty()) s.resolved = s.chosen.empty() ? Default() : s.chosen;
  std::error_code error;
  // Tried again on each call until it works, though a failure is logged only once.
  std::filesystem::create_directories(s.resolved, error);
  if (!error && std::filesystem::is_directory(s.resolved, error)) {
    // From here on calls return early, so the clean-up below runs once for each folder set.
    s.ready = true;
    // A kill during a write leaves its temporary file behind; nothing will ever finish it.
    if (const int removed = RemoveStaleTemporaries(s.resolved); removed > 0)
      Log::Info("DataDir: removed " + std::to_string(removed) + " leftover temporary file(s) of interrupted writes");
  } else if (!s.reportedFailure) {
    s.reportedFailure = true;
    Log::Error("DataDir: cannot create the data folder " + s.resolved.string() + ": " +
               (error ? error.message() : std::string("a file of that name is in the way")));
  }
  return s.resolved;
}

// An absolute `fileName` would replace the folder altogether, as path's operator/ does, so names
// must be relative.
std::filesystem::path DataDir::Path(std::string_view fileName) { return Get() / std::filesystem::path(fileName); }

}  // namespace ink
