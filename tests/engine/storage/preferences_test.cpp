/*
 * These tests drive the static Preferences store through a data folder of their own and check what
 * it keeps in memory, on disk and in the log. Reload stands in for a restart: it drops the values
 * in memory, and the next use reads the file again. Setters write to disk at once, so most tests
 * set, reload and read back. The damage tests put something unusable at the file's path before the
 * first read, then expect defaults, a warning, and the original kept aside under another name.
 */
#include "engine/storage/preferences.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/base/log.h"
#include "engine/storage/data_dir.h"
#include "engine/storage/preferences_json.h"
#include "engine/storage/temp_folder.h"
#include "support/web_skip.h"

namespace ink {
namespace {

using testing::Entries;
using testing::ReadText;
using testing::WriteText;

// The store, the data folder setting and the log are shared by the whole process, so each test
// must enter and leave them in a known state. GoogleTest builds a new fixture object for each
// test, which gives each one its own folder.
class PreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder is set before Reload so that the next use reads from it. The log is cleared last,
    // so that only messages of the test itself are counted.
    DataDir::Set(folder_.path());
    Preferences::Reload();
    Log::Clear();
  }
  void TearDown() override {
    // This runs before folder_ is destroyed, so the store has dropped this test's values and the
    // setting no longer points at the folder when it is deleted.
    Preferences::Reload();
    DataDir::Set({});
  }
  std::filesystem::path File() const { return folder_ / "preferences.json"; }
  // Files kept aside as damaged.
  std::vector<std::string> Kept() const {
    std::vector<std::string> kept;
    for (const auto& name : Entries(folder_.path()))
      if (name.starts_with("preferences.json.damaged-")) kept.push_back(name);
    return kept;
  }

  testing::TempFolder folder_;
};

TEST_F(PreferencesTest, ValuesSurviveARestart) {
  EXPECT_EQ(Preferences::GetInt("music", 80), 80);
  EXPECT_FALSE(std::filesystem::exists(File())) << "reading alone writes nothing";

  Preferences::SetInt("music", 35);
  Preferences::SetString("language", "Español");
  Preferences::SetInt("removed", 1);
  Preferences::DeleteKey("removed");
  // No Save comes before this, so what is read back below must have been written by the setters
  // and DeleteKey themselves.
  Preferences::Reload();

  EXPECT_EQ(Preferences::GetInt("music", 80), 35);
  EXPECT_EQ(Preferences::GetString("language", "English"), "Español");
  EXPECT_FALSE(Preferences::HasKey("removed"));
  EXPECT_TRUE(ParsePreferences(ReadText(File())).problems.empty()) << ReadText(File());

  Preferences::DeleteAll();
  Preferences::Reload();
  EXPECT_FALSE(Preferences::HasKey("music"));
  // Neither the missing file at the start nor the deletions count as a problem worth logging.
  EXPECT_EQ(Log::Count(LogLevel::Warning) + Log::Count(LogLevel::Error), 0);
}

TEST_F(PreferencesTest, AValueOfTheOtherKindGivesTheDefault) {
  Preferences::SetString("coins", "many");
  Preferences::SetInt("name", 3);
  EXPECT_EQ(Preferences::GetInt("coins", 7), 7);
  EXPECT_EQ(Preferences::GetString("name", "Private"), "Private");
  // The key exists even though GetInt has just returned its default: HasKey does not look at the
  // kind.
  EXPECT_TRUE(Preferences::HasKey("coins"));
  Preferences::SetInt("coins", 10);  // a value may change kind
  EXPECT_EQ(Preferences::GetInt("coins", 7), 10);
}

TEST_F(PreferencesTest, ReadsTheDataFolderCurrentAtFirstUse) {
  Preferences::SetInt("level", 4);
  testing::TempFolder other;
  DataDir::Set(other.path());
  // The new folder has no file, so "level" is gone once Reload has dropped it from memory.
  // FilePath follows the folder too.
  Preferences::Reload();
  EXPECT_FALSE(Preferences::HasKey("level"));
  EXPECT_EQ(Preferences::FilePath(), other / "preferences.json");
}

TEST_F(PreferencesTest, DamagedFileKeepsGoodValuesAndIsKeptAside) {
  // Three things are wrong: a fraction, a list, and the two missing closing braces. "vibrate" is
  // complete before the text ends, so it still counts.
  const std::string damaged =
      R"({"version":1,"values":{"music":0.5,"level":3,"language":"Deutsch","sound":[1],"vibrate":1)";
  WriteText(File(), damaged);

  EXPECT_EQ(Preferences::GetInt("music", 80), 80);
  EXPECT_EQ(Preferences::GetInt("level", 1), 3);
  EXPECT_EQ(Preferences::GetString("language", "English"), "Deutsch");
  EXPECT_EQ(Preferences::GetInt("sound", 1), 1);
  EXPECT_EQ(Preferences::GetInt("vibrate", 0), 1);

  EXPECT_TRUE(Log::Contains(File().string() + ": value \"music\" is a fraction", LogLevel::Warning));
  EXPECT_TRUE(Log::Contains(File().string() + ": value \"sound\" is a list", LogLevel::Warning));
  EXPECT_TRUE(Log::Contains(File().string() + ": parse error at line 1", LogLevel::Warning));
  const auto kept = Kept();
  // Three problems in one file still make only one copy, and that copy holds the original bytes.
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(ReadText(folder_ / kept[0]), damaged);
  EXPECT_TRUE(Log::Contains(kept[0], LogLevel::Warning));

  // The good values were written back at once: the next run reads them without complaint.
  Log::Clear();
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetInt("level", 1), 3);
  EXPECT_EQ(Preferences::GetString("language", "English"), "Deutsch");
  EXPECT_EQ(Log::Count(LogLevel::Warning), 0);

  Preferences::SetInt("music", 20);
  EXPECT_EQ(Kept(), kept) << "the kept copy is never overwritten";
  EXPECT_EQ(ReadText(folder_ / kept[0]), damaged);
}

TEST_F(PreferencesTest, FileThatIsNotJsonGivesDefaults) {
  WriteText(File(), "\x89PNG garbage");
  EXPECT_EQ(Preferences::GetInt("music", 80), 80);
  EXPECT_TRUE(Log::Contains(File().string(), LogLevel::Warning));
  EXPECT_EQ(Kept().size(), 1u);
  Preferences::SetInt("music", 50);
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetInt("music", 80), 50);
}

TEST_F(PreferencesTest, UnreadableFileIsKeptAsideToo) {
  // A folder at the file's path exists but cannot be read as a file. It is moved aside with its
  // contents, which frees the path for the write below.
  std::filesystem::create_directory(File());
  WriteText(File() / "inside", "x");
  EXPECT_EQ(Preferences::GetInt("music", 80), 80);
  EXPECT_TRUE(Log::Contains("cannot read " + File().string(), LogLevel::Warning));
  Preferences::SetInt("music", 50);
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetInt("music", 80), 50);
  ASSERT_EQ(Kept().size(), 1u);
  EXPECT_EQ(ReadText(folder_ / Kept()[0] / "inside"), "x");
}

// A FIFO would block the game for ever and /dev/zero would fill the memory.
TEST_F(PreferencesTest, AFifoOrADeviceInsteadOfTheFileIsKeptAsideWithoutBlocking) {
  INK_SKIP_ON_WEB("node's file layer reads a FIFO as a file (a browser has neither)");
  for (const bool fifo : {true, false}) {
    // Without this, the second round would still hold music = 50 in memory and never look at the
    // device. The remove after it clears the regular file written by the first round; on the first
    // round there is nothing to remove, which is not an error.
    Preferences::Reload();
    std::filesystem::remove(File());
    if (fifo) {
      ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0);
    } else {
      std::filesystem::create_symlink("/dev/zero", File());
    }
    EXPECT_EQ(Preferences::GetInt("music", 80), 80);
    EXPECT_TRUE(Log::Contains(File().string() + ": not a regular file", LogLevel::Warning)) << fifo;
    Preferences::SetInt("music", 50);
    // symlink_status looks at the path itself and does not follow a link, so this holds only if a
    // real file has taken the place of the FIFO or the link.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(File())));
    EXPECT_EQ(ReadText(File()).find("\"music\": 50") != std::string::npos, true);
  }
  EXPECT_EQ(Kept().size(), 2u);
}

TEST_F(PreferencesTest, LeftoversOfInterruptedWritesAreRemovedAtFirstUse) {
  INK_SKIP_ON_WEB("no processes to start or look up");
  const std::string leftover = "preferences.json.tmp-" + std::to_string(testing::EndedProcessId()) + "-4";
  WriteText(folder_ / leftover, "{\"version\": 1, \"val");
  WriteText(File(), R"({"version": 1, "values": {"music": 30}})");
  // The value comes from the complete file. The cut-off leftover is deleted, not used and not kept
  // aside.
  EXPECT_EQ(Preferences::GetInt("music", 80), 30);
  EXPECT_EQ(Entries(folder_.path()), std::vector<std::string>{"preferences.json"});
}

TEST_F(PreferencesTest, FailedWritesKeepValuesInMemoryAndRetry) {
  // A plain file stands where the parent of the data folder should be, so neither the folder nor
  // the file in it can be created until it is removed.
  const auto blocker = folder_ / "not-a-folder";
  WriteText(blocker, "x");
  DataDir::Set(blocker / "data");
  Preferences::Reload();
  Log::Clear();

  Preferences::SetInt("music", 35);
  EXPECT_EQ(Preferences::GetInt("music", 80), 35);
  EXPECT_TRUE(Log::Contains((blocker / "data" / "preferences.json").string(), LogLevel::Error));
  // Save tries again because the value has not reached the disk yet, and it reports the failure to
  // the caller.
  EXPECT_FALSE(Preferences::Save());

  // Once the folder can be made, the next Save writes what memory holds.
  std::filesystem::remove(blocker);
  std::filesystem::create_directories(blocker / "data");
  EXPECT_TRUE(Preferences::Save());
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetInt("music", 80), 35);
}

TEST_F(PreferencesTest, SettingTheSameValueDoesNotRewrite) {
  Preferences::SetInt("music", 35);
  Preferences::SetString("name", "Ann");
  // Replace the file behind the store's back: an unchanged Set must not write over it.
  WriteText(File(), R"({"version":1,"values":{"marker":1}})");
  // The comparison is with the value in memory, not with the file, which no longer has "music" at
  // all. Deleting a key that is not there must not write either.
  Preferences::SetInt("music", 35);
  Preferences::SetString("name", "Ann");
  Preferences::DeleteKey("absent");
  EXPECT_EQ(ReadText(File()), R"({"version":1,"values":{"marker":1}})");
  Preferences::SetInt("music", 36);
  EXPECT_NE(ReadText(File()).find("36"), std::string::npos);
}

}  // namespace
}  // namespace ink
