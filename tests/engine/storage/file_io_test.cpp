/*
 * These tests run the file helpers against real files, FIFOs, links and folders, with a fresh
 * TempFolder for each test. Reading must report its outcome as a status plus an error text that
 * names the path. Replacing a file must leave either the new contents or the old ones, with no
 * temporary beside them. The failure cases therefore list the whole folder with Entries after
 * checking the result, and those that look for a log message clear the shared log first.
 */
#include "engine/storage/file_io.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "engine/base/log.h"
#include "engine/storage/temp_folder.h"
#include "support/web_skip.h"

namespace ink {
namespace {

using testing::Entries;
using testing::ReadText;
using testing::TempFolder;
using testing::WriteText;

TEST(ReadWholeFile, ReadsEveryByteAndTellsMissingFromFailed) {
  TempFolder folder;
  // The length is given because the literal holds a NUL, where a plain C string would stop after 6
  // bytes. 4 letters, "\r\n", the NUL, "binary" and 0xff make 4 + 2 + 1 + 6 + 1 = 14.
  const std::string bytes("line\r\n\0binary\xff", 14);
  WriteText(folder / "data.bin", bytes);
  const ReadResult read = ReadWholeFile(folder / "data.bin");
  ASSERT_TRUE(read.Ok()) << read.error;
  EXPECT_EQ(read.contents, bytes);

  const ReadResult missing = ReadWholeFile(folder / "absent.json");
  EXPECT_EQ(missing.status, ReadResult::Status::Missing);
  EXPECT_NE(missing.error.find("absent.json"), std::string::npos);

  // A folder exists but has no contents to read, so it must come back as Refused. Missing is kept
  // for paths where nothing is found.
  const ReadResult folderRead = ReadWholeFile(folder.path());
  EXPECT_EQ(folderRead.status, ReadResult::Status::Refused);
  EXPECT_NE(folderRead.error.find(folder.path().string()), std::string::npos);
}

// None of these may block or fill the memory: each comes back at once as Refused.
TEST(ReadWholeFile, RefusesFifosDevicesAndFilesOverTheCap) {
  INK_SKIP_ON_WEB("node's file layer reads a FIFO as a file (a browser has neither)");
  TempFolder folder;
  ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", folder / "zero");
  // The two sizes sit on either side of the cap: 4097 bytes is one too many, while exactly 4096
  // must still be read.
  WriteText(folder / "big", std::string(4097, 'x'));
  WriteText(folder / "fits", std::string(4096, 'x'));
  struct Case {
    const char* name;
    const char* reason;
  };
  for (const Case c : {Case{"fifo", "not a regular file"}, Case{"zero", "not a regular file"},
                       Case{"big", "larger than 4096 bytes"}}) {
    const ReadResult read = ReadWholeFile(folder / c.name, 4096);
    EXPECT_EQ(read.status, ReadResult::Status::Refused) << c.name;
    EXPECT_NE(read.error.find((folder / c.name).string() + ": " + c.reason), std::string::npos) << read.error;
    EXPECT_TRUE(read.contents.empty()) << c.name;
  }
  EXPECT_TRUE(ReadWholeFile(folder / "fits", 4096).Ok());
  // A file that says it is empty but is not (as under /proc) is capped while reading.
  const ReadResult proc = ReadWholeFile("/proc/self/maps", 16);
  EXPECT_EQ(proc.status, ReadResult::Status::Refused) << proc.error;
}

TEST(RemoveStaleTemporaries, RemovesOnlyLeftoversOfProcessesThatAreGone) {
  INK_SKIP_ON_WEB("no processes to start or look up");
  TempFolder folder;
  const std::string self = std::to_string(::getpid());
  // The child has ended and been reaped, so its id names no running process unless the system
  // hands it out again. A failed fork gives -1, which the next line catches.
  const pid_t gone = testing::EndedProcessId();
  ASSERT_GT(gone, 0);
  const std::string dead = std::to_string(gone);
  // Three names go: the two with the dead pid and the one with this process's own pid, which is
  // removed although the process is running. ".tmp-5-5" has nothing before the marker,
  // "notes.tmp-draft" has no numbers, and the last name lacks the number after its final dash, so
  // these stay.
  const std::vector<std::string> names = {"preferences.json.tmp-" + dead + "-0", "Save.json.tmp-" + dead + "-17",
                                         "Save.json.tmp-" + self + "-3", "Save.json.tmp-1-0", "Save.json",
                                         "notes.tmp-draft", ".tmp-5-5", "x.tmp-" + dead + "-"};
  for (const std::string& name : names)
    WriteText(folder / name, "x");
  EXPECT_EQ(RemoveStaleTemporaries(folder.path()), 3);
  // pid 1 runs; the others are not names an interrupted write leaves.
  EXPECT_EQ(Entries(folder.path()),
            (std::vector<std::string>{".tmp-5-5", "Save.json", "Save.json.tmp-1-0", "notes.tmp-draft", "x.tmp-" + dead + "-"}));
}

TEST(WriteFileAtomic, ReplacesTheFileAndLeavesNoTemporary) {
  TempFolder folder;
  const auto target = folder / "save.json";
  ASSERT_TRUE(WriteFileAtomic(target, "first"));
  ASSERT_TRUE(WriteFileAtomic(target, "second, longer than the first"));
  EXPECT_EQ(ReadText(target), "second, longer than the first");
  // Empty contents are a valid write, and they show that nothing of the longer text before them
  // stays behind.
  ASSERT_TRUE(WriteFileAtomic(target, ""));
  EXPECT_EQ(ReadText(target), "");
  EXPECT_EQ(Entries(folder.path()), std::vector<std::string>{"save.json"});
}

TEST(WriteFileAtomic, FailsCleanlyWhenTheFolderCannotHoldIt) {
  TempFolder folder;
  WriteText(folder / "plain-file", "x");
  Log::Clear();
  // The parent of the target is a regular file, so nothing can be created below it. Unlike a
  // folder without write permission, this fails for root too.
  const auto target = folder / "plain-file" / "save.json";
  EXPECT_FALSE(WriteFileAtomic(target, "data"));
  EXPECT_TRUE(Log::Contains(target.string(), LogLevel::Error));
  EXPECT_EQ(Entries(folder.path()), std::vector<std::string>{"plain-file"});
}

// A write that runs out of room half way (here: the file size limit, which binds root too)
// must leave the old file whole.
TEST(WriteFileAtomic, KeepsTheOldFileWhenTheWriteBreaksOff) {
  INK_SKIP_ON_WEB("no file size limit to break a write off");
  TempFolder folder;
  const auto target = folder / "save.json";
  ASSERT_TRUE(WriteFileAtomic(target, "old contents"));

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
  // soft one again without privileges.
  rlimit small = saved;
  small.rlim_cur = 64;
  // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit fail with an
  // error instead, so it has to be set before the limit drops.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  Log::Clear();
  // 4096 bytes against a limit of 64 breaks the write off part way. The result is only stored
  // here, so that the limit and the handler are restored before any check runs or prints.
  const bool written = WriteFileAtomic(target, std::string(4096, 'n'));
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(written);
  EXPECT_TRUE(Log::Contains(target.string(), LogLevel::Error));
  EXPECT_EQ(ReadText(target), "old contents");
  EXPECT_EQ(Entries(folder.path()), std::vector<std::string>{"save.json"});
}

TEST(WriteFileAtomic, KeepsWhatIsInTheWayWhenTheRenameFails) {
  TempFolder folder;
  const auto target = folder / "save.json";
  // A file cannot be renamed over a folder, so this failure comes at the last step, when the new
  // data is already written. The listing below shows that the temporary is cleaned up then as
  // well.
  std::filesystem::create_directory(target);
  WriteText(target / "inside", "keep me");
  EXPECT_FALSE(WriteFileAtomic(target, "data"));
  EXPECT_EQ(ReadText(target / "inside"), "keep me");
  EXPECT_EQ(Entries(folder.path()), std::vector<std::string>{"save.json"});
}

TEST(WriteFileAtomic, KeepsTheTargetsPermissions) {
  TempFolder folder;
  const auto target = folder / "secret.json";
  WriteText(target, "a");
  // Replacing a file by renaming a new one over it would give the target the new file's mode.
  // Owner read and write (0600) must be carried over, or a private file could become readable to
  // others.
  std::filesystem::permissions(target, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  ASSERT_TRUE(WriteFileAtomic(target, "b"));
  EXPECT_EQ(std::filesystem::status(target).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(MoveAside, KeepsEveryDamagedCopy) {
  TempFolder folder;
  const auto target = folder / "prefs.json";
  std::vector<std::filesystem::path> kept;
  for (const char* text : {"first damage", "second damage", "third damage"}) {
    WriteText(target, text);
    auto moved = MoveAside(target, "damaged");
    // The result is empty on failure, so it is checked before the lines below dereference it.
    ASSERT_TRUE(moved);
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_TRUE(moved->filename().string().starts_with("prefs.json.damaged-")) << *moved;
    EXPECT_EQ(ReadText(*moved), text);
    kept.push_back(*moved);
  }
  // Same second, distinct names: none overwritten.
  EXPECT_EQ(ReadText(kept[0]), "first damage");
  EXPECT_EQ(ReadText(kept[1]), "second damage");
  EXPECT_EQ(Entries(folder.path()).size(), 3u);
}

TEST(MoveAside, ReportsAMissingFile) {
  TempFolder folder;
  Log::Clear();
  EXPECT_FALSE(MoveAside(folder / "absent.json", "damaged"));
  EXPECT_TRUE(Log::Contains("absent.json", LogLevel::Error));
}

}  // namespace
}  // namespace ink
