#pragma once
// A backup copy beside a file, for files a player cannot afford to lose. POSIX.
#include <filesystem>

namespace ink {

// Makes `backup` hold what `file` holds now, replacing an older backup in one step (a crash leaves
// the old backup or the new one). `file` is untouched. Uses a hard link where the file system has
// them (no bytes copied), else an atomic copy. So follow it with WriteFileAtomic on `file`, never
// an in-place write (the two names share their bytes until `file` is replaced); the renamed entry
// reaches the disk with that write's flush of the folder. Returns false, with an error logged
// naming both paths, when no backup could be made.
bool KeepBackup(const std::filesystem::path& file, const std::filesystem::path& backup);

}  // namespace ink
