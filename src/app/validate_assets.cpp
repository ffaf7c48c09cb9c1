#include "app/validate_assets.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/object/assets.h"
#include "engine/object/scene_loader.h"

namespace inkfront {

int ValidateAssets() {
  namespace fs = std::filesystem;
  const fs::path root = ink::Assets::Root();
  int checked = 0, broken = 0;
  for (const char* folder : {"Scenes", "Prefabs"}) {
    std::error_code ec;
    if (!fs::is_directory(root / folder, ec)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder, ec)) {
      if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
      std::string relative = fs::relative(entry.path(), root).replace_extension().generic_string();
      ++checked;
      for (const auto& problem : ink::SceneLoader::Validate(relative)) {
        std::printf("%s\n", problem.c_str());
        ++broken;
      }
    }
  }
  std::printf("validate: %d files checked, %d problems\n", checked, broken);
  return broken == 0 ? 0 : 1;
}

}  // namespace inkfront
