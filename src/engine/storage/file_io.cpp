#include "engine/storage/file_io.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "engine/base/log.h"
#include "engine/storage/web_storage.h"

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

constexpr std::string_view kTemporaryMark = ".tmp-";

std::filesystem::path TemporaryName(const std::filesystem::path& path) {
  static std::atomic<unsigned> counter{0};
  std::filesystem::path temporary = path;
  temporary += std::string(kTemporaryMark) + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  return temporary;
}

// The writer's process id when `name` is one of TemporaryName's, else 0.
long TemporaryOwner(const std::string& name) {
  const std::size_t mark = name.rfind(kTemporaryMark);
  if (mark == std::string::npos || mark == 0) return 0;
  const std::string rest = name.substr(mark + kTemporaryMark.size());
  const std::size_t dash = rest.find('-');
  if (dash == 0 || dash == std::string::npos || dash + 1 == rest.size()) return 0;
  if (rest.find_first_not_of("0123456789-") != std::string::npos || rest.find('-', dash + 1) != std::string::npos)
    return 0;
  if (dash > 9) return 0;
  return std::stol(rest.substr(0, dash));
}

bool OtherProcessRuns(long pid) {
  if (pid == static_cast<long>(::getpid())) return false;  // ours from an earlier life: we write none yet
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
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

ReadResult ReadWholeFile(const std::filesystem::path& path, std::uintmax_t maxBytes) {
  ReadResult result;
  // Non-blocking, so opening a FIFO returns at once instead of waiting for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    const int error = errno;
    // ENOTDIR: a folder on the way is a file, so this file cannot exist either.
    const bool missing = error == ENOENT || error == ENOTDIR;
    result.status = missing ? ReadResult::Status::Missing : ReadResult::Status::Failed;
    result.error = "cannot open " + path.string() + ": " + Reason(error);
    return result;
  }
  Descriptor file(fd);
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) {
    result.error = "cannot read " + path.string() + ": " + Reason(errno);
    return result;
  }
  if (!S_ISREG(info.st_mode)) {
    result.status = ReadResult::Status::Refused;
    result.error = "cannot read " + path.string() + ": not a regular file";
    return result;
  }
  auto tooLarge = [&] {
    result.status = ReadResult::Status::Refused;
    result.error = "cannot read " + path.string() + ": larger than " + std::to_string(maxBytes) + " bytes";
    result.contents.clear();
    return result;
  };
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return tooLarge();
  result.contents.reserve(static_cast<std::size_t>(info.st_size));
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
    // The size seen at open may not hold (a growing file, files under /proc that say 0).
    if (result.contents.size() + static_cast<std::size_t>(got) > maxBytes) return tooLarge();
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
  PersistPlayerFiles();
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
    if (error == 0) {
      PersistPlayerFiles();
      return candidate;
    }
    if (error != EEXIST) break;
  }
  Log::Error("cannot keep " + path.string() + " aside: " + Reason(error));
  return std::nullopt;
}

int RemoveStaleTemporaries(const std::filesystem::path& folder) {
  int removed = 0;
  std::error_code error;
  for (auto it = std::filesystem::directory_iterator(folder, error);
       !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    const std::string name = it->path().filename().string();
    const long owner = TemporaryOwner(name);
    if (owner <= 0 || OtherProcessRuns(owner)) continue;
    std::error_code kind;
    if (it->symlink_status(kind).type() == std::filesystem::file_type::directory) continue;
    if (::unlink(it->path().c_str()) == 0) {
      ++removed;
    } else {
      Log::Error("cannot remove the leftover temporary file " + it->path().string() + ": " + Reason(errno));
    }
  }
  return removed;
}

}  // namespace ink
