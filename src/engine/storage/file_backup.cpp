/*
 * Hard-links the file under a temporary name and renames that link over the backup; if linking
 * fails, copies the bytes through ReadWholeFile and WriteFileAtomic instead.
 */
#include "engine/storage/file_backup.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

#include "engine/base/log.h"
#include "engine/storage/file_io.h"

namespace ink {

bool KeepBackup(const std::filesystem::path& file, const std::filesystem::path& backup) {
  static std::atomic<unsigned> counter{0};
  std::filesystem::path linked = backup;
  linked += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  // link fails when the new name exists, so it cannot replace an older backup itself; the rename
  // does that.
  if (::link(file.c_str(), linked.c_str()) == 0) {
    if (::rename(linked.c_str(), backup.c_str()) == 0) return true;
    const int error = errno;
    ::unlink(linked.c_str());
    Log::Error("cannot keep a backup of " + file.string() + " as " + backup.string() + ": " + std::strerror(error));
    return false;
  }
  // File systems without hard links (FAT on memory cards, some FUSE): copy the bytes.
  ReadResult read = ReadWholeFile(file);
  // The default cap applies to this read: a file above 16 << 20 = 16777216 bytes gets no copy.
  if (!read.Ok()) {
    Log::Error("cannot keep a backup of " + file.string() + ": " + read.error);
    return false;
  }
  return WriteFileAtomic(backup, read.contents);
}

}  // namespace ink
