#include "engine/storage/file_io.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "engine/base/log.h"
#include "engine/storage/temp_folder.h"

namespace ink {
namespace {

using testing::Entries;
using testing::ReadText;
using testing::TempFolder;
using testing::WriteText;

TEST(ReadWholeFile, ReadsEveryByteAndTellsMissingFromFailed) {
  TempFolder folder;
  const std::string bytes("line\r\n\0binary\xff", 14);
  WriteText(folder / "data.bin", bytes);
  const ReadResult read = ReadWholeFile(folder / "data.bin");
  ASSERT_TRUE(read.Ok()) << read.error;
  EXPECT_EQ(read.contents, bytes);

  const ReadResult missing = ReadWholeFile(folder / "absent.json");
  EXPECT_EQ(missing.status, ReadResult::Status::Missing);
  EXPECT_NE(missing.error.find("absent.json"), std::string::npos);

  const ReadResult folderRead = ReadWholeFile(folder.path());
  EXPECT_EQ(folderRead.status, ReadResult::Status::Failed);
  EXPECT_NE(folderRead.error.find(folder.path().string()), std::string::npos);
}

TEST(WriteFileAtomic, ReplacesTheFileAndLeavesNoTemporary) {
  TempFolder folder;
  const auto target = folder / "save.json";
  ASSERT_TRUE(WriteFileAtomic(target, "first"));
  ASSERT_TRUE(WriteFileAtomic(target, "second, longer than the first"));
  EXPECT_EQ(ReadText(target), "second, longer than the first");
  ASSERT_TRUE(WriteFileAtomic(target, ""));
  EXPECT_EQ(ReadText(target), "");
  EXPECT_EQ(Entries(folder.path()), std::vector<std::string>{"save.json"});
}

TEST(WriteFileAtomic, FailsCleanlyWhenTheFolderCannotHoldIt) {
  TempFolder folder;
  WriteText(folder / "plain-file", "x");
  Log::Clear();
  const auto target = folder / "plain-file" / "save.json";
  EXPECT_FALSE(WriteFileAtomic(target, "data"));
  EXPECT_TRUE(Log::Contains(target.string(), LogLevel::Error));
  EXPECT_EQ(Entries(folder.path()), std::vector<std::string>{"plain-file"});
}

// A write that runs out of room half way (here: the file size limit, which binds root too)
// must leave the old file whole.
TEST(WriteFileAtomic, KeepsTheOldFileWhenTheWriteBreaksOff) {
  TempFolder folder;
  const auto target = folder / "save.json";
  ASSERT_TRUE(WriteFileAtomic(target, "old contents"));

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = 64;
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  Log::Clear();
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
