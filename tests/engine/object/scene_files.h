#pragma once
// Scene and template files written into an asset folder of the test's own, with the Recorder
// component registered.
#include <gtest/gtest.h>

#include <string>

#include "engine/object/assets.h"
#include "engine/object/recorder.h"
#include "support/temp_dir.h"

namespace ink::test {

class SceneFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    Recorder::RegisterType();
    Assets::SetRoot(dir_.Path());
  }
  void TearDown() override { Assets::SetRoot({}); }
  void Scene(const std::string& name, const std::string& objects) {
    dir_.Write("Scenes/" + name + ".json", R"({"version": 1, "objects": )" + objects + "}");
  }
  TempDir dir_;
};

}  // namespace ink::test
