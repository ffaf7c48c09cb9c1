#pragma once
// Whole-file reads and crash-safe writes for the player's files. POSIX (desktops and phones).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ink {

struct ReadResult {
  enum class Status { Ok, Missing, Failed };
  Status status = Status::Failed;
  std::string contents;  // the whole file (bytes as stored) when Ok
  std::string error;     // when not Ok: what went wrong, naming the path
  bool Ok() const { return status == Status::Ok; }
};

// Reads the whole file. Missing (no such file, or a folder on its path is a file) is its own
// status: for optional files it is no error. Never logs.
ReadResult ReadWholeFile(const std::filesystem::path& path);

// Replaces `path` with `contents` so that a crash or a full disk leaves either the old file or the
// new one, never a mix: writes a temporary file in the same folder, flushes it to the disk, then
// renames it over the target (keeping the target's permissions). The folder must exist. On
// failure logs an error naming the path and the reason, removes the temporary file, leaves the
// target untouched and returns false.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view contents);

// Keeps a damaged file next to where it was, renamed to "<name>.<suffix>-<UTC yyyymmdd-hhmmss>"
// (with "-2", "-3" ... added when a kept copy of that name exists: an older copy is never
// overwritten). Returns the new path; on failure logs an error and returns nullopt.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::string_view suffix);

}  // namespace ink
