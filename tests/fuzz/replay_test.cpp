// Inputs that once broke a reader, kept beside the fuzz targets that found them: each is fed to
// its target's body again, which must neither crash nor let an unexpected error escape.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/object/assets.h"
#include "fuzz/fuzz_target.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = ink::Assets::SourceTree().parent_path();

TEST(FuzzInputs, EveryKeptInputGoesThroughItsTarget) {
  ASSERT_FALSE(ink::fuzz::Targets().empty());
  int replayed = 0;
  for (const auto& [name, target] : ink::fuzz::Targets()) {
    EXPECT_TRUE(fs::is_regular_file(kSource / "fuzz" / (name + ".dict"))) << name << " has no dictionary";
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator(kSource / "tests/fuzz" / name, missing)) {
      std::ifstream in(entry.path(), std::ios::binary);
      const std::string data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      SCOPED_TRACE(entry.path().string());
      target(data);
      ++replayed;
    }
  }
  EXPECT_GT(replayed, 0);
}

TEST(FuzzInputs, EveryKeptFolderBelongsToATarget) {
  for (const auto& entry : fs::directory_iterator(kSource / "tests/fuzz"))
    if (entry.is_directory()) {
      EXPECT_TRUE(ink::fuzz::Targets().contains(entry.path().filename().string())) << entry.path();
    }
}

}  // namespace
