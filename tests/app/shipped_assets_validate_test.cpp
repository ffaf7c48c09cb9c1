// Every scene and template the game ships loads cleanly: what `inkfront validate` checks.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/registration.h"
#include "app/validate_assets.h"
#include "engine/object/assets.h"
#include "engine/object/scene_loader.h"
#include "meta/game_data.h"

namespace inkfront {
namespace {

// Walks the scene and template folders and reports each problem found as a failure that does not
// stop the test, so one run lists them all.
TEST(ShippedAssets, EverySceneAndTemplateLoadsAndEverySpawnerEntryCanSpawn) {
  namespace fs = std::filesystem;
  ink::Assets::SetRoot({});
  RegisterAllComponents();
  ASSERT_TRUE(LoadGameData());
  const fs::path root = ink::Assets::Root();
  int checked = 0;
  for (const char* folder : {"Scenes", "Prefabs"}) {
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
      // The loader's form of a path: "Scenes/Destroyer 1.json" becomes "Scenes/Destroyer 1", with
      // forward slashes on any platform.
      const std::string relative = fs::relative(entry.path(), root).replace_extension().generic_string();
      for (const auto& problem : ink::SceneLoader::Validate(relative)) ADD_FAILURE() << problem;
      if (std::string_view(folder) == "Scenes")
        for (const auto& problem : ValidateBattleScene(entry.path().stem().string())) ADD_FAILURE() << problem;
      ++checked;
    }
  }
  // Guards against a walk that finds next to nothing, which would otherwise pass with no asset
  // checked.
  EXPECT_GT(checked, 20);
}

}  // namespace
}  // namespace inkfront
