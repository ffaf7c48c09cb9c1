/*
 * Checks which folder the game's data goes to: one worked out from the environment, or one chosen
 * with Set. Both the environment and the chosen folder belong to the whole process, so ScopedEnv
 * restores the first and the fixture's TearDown clears the second. Tests that touch the disk do so
 * inside a TempFolder.
 */
#include "engine/storage/data_dir.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "engine/base/log.h"
#include "engine/storage/temp_folder.h"

namespace ink {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  // A null value unsets the variable, which is not the same as setting it to "". The old value is
  // copied because setenv may invalidate the pointer from getenv.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  // Not a copy: the name must outlive this object, as the string literals used here do.
  const char* name_;
  std::optional<std::string> old_;
};

class DataDirTest : public ::testing::Test {
 protected:
  void TearDown() override { DataDir::Set({}); }
};

TEST_F(DataDirTest, DefaultFollowsTheXdgRules) {
  ScopedEnv home("HOME", "/home/player");
  {
    ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
    EXPECT_EQ(DataDir::Default(), std::filesystem::path("/data/xdg/Inkfront"));
  }
  // A relative or empty XDG_DATA_HOME counts as unset, so the path is built from HOME.
  for (const char* ignored : {"relative/xdg", ""}) {
    ScopedEnv xdg("XDG_DATA_HOME", ignored);
    EXPECT_EQ(DataDir::Default(), std::filesystem::path("/home/player/.local/share/Inkfront")) << ignored;
  }
  ScopedEnv xdg("XDG_DATA_HOME", nullptr);
  EXPECT_EQ(DataDir::Default(), std::filesystem::path("/home/player/.local/share/Inkfront"));
}

TEST_F(DataDirTest, DefaultFolderIsCreatedOnDemand) {
  testing::TempFolder folder;
  ScopedEnv xdg("XDG_DATA_HOME", (folder / "share").c_str());
  DataDir::Set({});
  // Neither Set({}) nor the variable creates anything; the folder appears with the call to Path
  // below.
  EXPECT_FALSE(std::filesystem::exists(folder / "share"));
  EXPECT_EQ(DataDir::Path("preferences.json"), folder.path() / "share" / "Inkfront" / "preferences.json");
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "share" / "Inkfront"));
}

TEST_F(DataDirTest, SetOverridesTheDefault) {
  testing::TempFolder folder;
  const auto chosen = folder.path() / "a" / "b";
  DataDir::Set(chosen);
  EXPECT_EQ(DataDir::Get(), chosen);
  EXPECT_TRUE(std::filesystem::is_directory(chosen));
  EXPECT_EQ(DataDir::Path("save.json"), chosen / "save.json");
}

TEST_F(DataDirTest, AFolderThatCannotBeCreatedIsReportedOnce) {
  testing::TempFolder folder;
  // A regular file stands where a parent folder is needed, so creating "data" below it must fail.
  testing::WriteText(folder / "file", "x");
  DataDir::Set(folder / "file" / "data");
  // Cleared after Set, so the single error counted comes from the two Get calls.
  Log::Clear();
  DataDir::Get();
  DataDir::Get();
  EXPECT_EQ(Log::Count(LogLevel::Error), 1);
  EXPECT_TRUE(Log::Contains((folder / "file" / "data").string(), LogLevel::Error));
}

}  // namespace
}  // namespace ink
