/*
 * Checks the two steps of a save that keeps its predecessor: KeepBackup first, then
 * WriteFileAtomic over the file. After both, the backup holds the previous contents and the file
 * the new ones. When there is nothing to back up, the existing backup must survive.
 */
#include "engine/storage/file_backup.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/storage/file_io.h"
#include "engine/storage/temp_folder.h"

namespace ink {
namespace {

using testing::Entries;
using testing::ReadText;
using testing::WriteText;

TEST(KeepBackup, TheBackupKeepsTheOldBytesWhenTheFileIsReplacedAndAnOlderBackupGoes) {
  testing::TempFolder folder;
  const auto file = folder / "Save.json", backup = folder / "Save.json.bak";
  WriteText(backup, "oldest");
  WriteText(file, "older");
  ASSERT_TRUE(KeepBackup(file, backup));
  EXPECT_EQ(ReadText(file), "older") << "the file is untouched";
  // The backup is read only after this replacement, so one that still shared its contents with the
  // file would show "newest".
  ASSERT_TRUE(WriteFileAtomic(file, "newest"));
  EXPECT_EQ(ReadText(backup), "older");
  EXPECT_EQ(ReadText(file), "newest");
  EXPECT_EQ(Entries(folder.path()), (std::vector<std::string>{"Save.json", "Save.json.bak"})) << "no temporary left";
}

TEST(KeepBackup, AMissingFileMakesNoBackupAndSaysSo) {
  testing::TempFolder folder;
  Log::Clear();
  WriteText(folder / "Save.json.bak", "kept");
  EXPECT_FALSE(KeepBackup(folder / "Save.json", folder / "Save.json.bak"));
  EXPECT_EQ(ReadText(folder / "Save.json.bak"), "kept");
  EXPECT_TRUE(Log::Contains("cannot keep a backup of " + (folder / "Save.json").string(), LogLevel::Error));
}

}  // namespace
}  // namespace ink
