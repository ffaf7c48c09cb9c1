#include "engine/storage/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "engine/base/log.h"

namespace ink {
namespace {

std::string Reason(int error) { return std::strerror(error); }

// Closes on every path out, so a failed write never leaks a descriptor.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Close now and report the result: the last chance for the kernel to report a write error.
  int Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t written = ::write(fd, data.data(), data.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

std::filesystem::path TemporaryName(const std::filesystem::path& path) {
  static std::atomic<unsigned> counter{0};
  std::filesystem::path temporary = path;
  temporary += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  return temporary;
}

// Makes the rename itself durable. Best effort: some file systems refuse to sync a folder.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::string UtcStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return text;
}

// Renames without replacing: a hard link fails when the name is taken, so no older copy is lost
// to a race. Returns 0 or the errno; EEXIST means "try the next name".
int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::link(from.c_str(), to.c_str()) == 0) {
    if (::unlink(from.c_str()) != 0) {
      const int error = errno;
      ::unlink(to.c_str());
      return error;
    }
    return 0;
  }
  const int error = errno;
  if (error == EEXIST) return error;
  // File systems without hard links (FAT on memory cards, some FUSE), and folders.
  std::error_code ignored;
  if (std::filesystem::symlink_status(to, ignored).type() != std::filesystem::file_type::not_found) return EEXIST;
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace

ReadResult ReadWholeFile(const std::filesystem::path& path) {
  ReadResult result;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    // ENOTDIR: a folder on the way is a file, so this file cannot exist either.
    const bool missing = error == ENOENT || error == ENOTDIR;
    result.status = missing ? ReadResult::Status::Missing : ReadResult::Status::Failed;
    result.error = "cannot open " + path.string() + ": " + Reason(error);
    return result;
  }
  Descriptor file(fd);
  char buffer[16384];
  for (;;) {
    const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      const int error = errno;
      if (error == EINTR) continue;
      result.status = ReadResult::Status::Failed;
      result.error = "cannot read " + path.string() + ": " + Reason(error);
      result.contents.clear();
      return result;
    }
    result.contents.append(buffer, static_cast<std::size_t>(got));
  }
  result.status = ReadResult::Status::Ok;
  return result;
}

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view contents) {
  const std::filesystem::path temporary = TemporaryName(path);
  auto fail = [&](const char* step, int error) {
    ::unlink(temporary.c_str());
    Log::Error("cannot write " + path.string() + ": " + step + ": " + Reason(error));
    return false;
  };

  Descriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
  if (file.get() < 0) {
    // Nothing was created: report without touching a file of that name that is not ours.
    const int error = errno;
    Log::Error("cannot write " + path.string() + ": creating a temporary file: " + Reason(error));
    return false;
  }
  struct stat existing {};
  if (::stat(path.c_str(), &existing) == 0) ::fchmod(file.get(), existing.st_mode & 07777);
  if (!WriteAll(file.get(), contents)) return fail("writing", errno);
  if (::fsync(file.get()) != 0) return fail("flushing to disk", errno);
  if (file.Close() != 0) return fail("closing", errno);
  if (::rename(temporary.c_str(), path.c_str()) != 0) return fail("replacing the file", errno);
  SyncFolder(path.parent_path());
  return true;
}

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::string_view suffix) {
  std::filesystem::path base = path;
  base += "." + std::string(suffix) + "-" + UtcStamp();
  constexpr int kMaxCopiesPerSecond = 1000;
  int error = 0;
  for (int n = 1; n <= kMaxCopiesPerSecond; ++n) {
    std::filesystem::path candidate = base;
    if (n > 1) candidate += "-" + std::to_string(n);
    error = RenameNoReplace(path, candidate);
    if (error == 0) return candidate;
    if (error != EEXIST) break;
  }
  Log::Error("cannot keep " + path.string() + " aside: " + Reason(error));
  return std::nullopt;
}

}  // namespace ink

