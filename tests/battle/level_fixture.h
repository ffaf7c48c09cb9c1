#pragma once
// Level tests' common ground: spawner totals the test sets by hand, and a data folder of the
// test's own (the level writes its analytics line there).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "battle/level.h"
#include "engine/object/component.h"
#include "engine/storage/data_dir.h"

namespace inkfront::test {

class FakeSpawner : public ink::Component, public ISpawnerTotals {
 public:
  std::int32_t waves = 3;
  std::int32_t total = 0;
  std::int32_t TotalWaves() const override { return waves; }
  std::int32_t TotalCreatures() const override { return total; }
};

// Points the data folder at a fresh folder named after the running test, and removes it after.
class TestDataDir {
 public:
  explicit TestDataDir(const std::string& prefix)
      : path_(std::filesystem::temp_directory_path() /
              (prefix + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))) {
    std::filesystem::remove_all(path_);
    ink::DataDir::Set(path_);
  }
  ~TestDataDir() {
    ink::DataDir::Set({});
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace inkfront::test
