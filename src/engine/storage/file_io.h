#pragma once
// Whole-file reads and crash-safe writes for the player's files. POSIX (desktops and phones).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ink {

struct ReadResult {
  // Refused: the path holds something other than a regular file (a FIFO, a device, a folder) or
  // a file larger than the cap. Nothing was read; treat it like a damaged file (keep it aside).
  enum class Status { Ok, Missing, Failed, Refused };
  Status status = Status::Failed;
  std::string contents;  // the whole file (bytes as stored) when Ok
  std::string error;     // when not Ok: what went wrong, naming the path
  bool Ok() const { return status == Status::Ok; }
};

// The largest player file read whole (preferences, the save file): far beyond any real one.
inline constexpr std::uintmax_t kMaxReadBytes = 16u << 20;

// Reads the whole file. Missing (no such file, or a folder on its path is a file) is its own
// status: for optional files it is no error. Only a regular file (a symlink is followed) of at
// most `maxBytes` is read; anything else is Refused without blocking (a FIFO is opened
// non-blocking and never read). Never logs.
ReadResult ReadWholeFile(const std::filesystem::path& path, std::uintmax_t maxBytes = kMaxReadBytes);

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

// Removes the temporary files that WriteFileAtomic leaves in `folder` when the program is killed
// mid-write ("<name>.tmp-<pid>-<n>"), except those of another running process. Returns how many
// it removed; a file that cannot be removed is logged and left.
int RemoveStaleTemporaries(const std::filesystem::path& folder);

}  // namespace ink
