/*
 * Checks the scene and prefab files and the item catalogue, prints the problems found and turns
 * their total into an exit code. Each file first passes the loader's own validation; a scene with
 * no problems there is then loaded whole into a scratch world, for the checks that need its
 * spawners, missions and scenery together. The language sheet is read once and handed to the
 * checks that look up texts.
 */
#include "app/validate_assets.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/spawner.h"
#include "engine/object/assets.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"
#include "engine/render/scenery.h"
#include "engine/render/scenery_palette.h"
#include "engine/storage/file_io.h"
#include "core/item_catalogue.h"
#include "core/item_repository.h"
#include "localization/caption_keys.h"
#include "localization/item_name.h"
#include "localization/localization_service.h"
#include "missions/mission_validation.h"

namespace inkfront {

// What only shows once a scene stands whole, every door registered with its spawners.
std::vector<std::string> ValidateBattleScene(const std::string& sceneName, const LanguageTable& sheet) {
  std::vector<std::string> problems;
  ink::World scratch;
  if (!ink::SceneLoader::LoadSceneLogged(scratch, sceneName)) return problems;  // reported already
  for (const Spawner* spawner : scratch.FindObjectsOfType<Spawner>(true))
    for (std::string& problem : spawner->DoorProblems()) problems.push_back("Scenes/" + sceneName + ": " + problem);
  for (std::string& problem : MissionSceneProblems(scratch, "Scenes/" + sceneName, sheet)) problems.push_back(std::move(problem));
  // A backdrop whose palette cannot be read would show in its template's own colours.
  for (const ink::Scenery* scenery : scratch.FindObjectsOfType<ink::Scenery>(true)) {
    std::string error;
    // Scenery that names no palette has nothing to load, so it is no problem.
    if (!scenery->palette.empty() && !ink::LoadSceneryPalette(scenery->palette, &error))
      problems.push_back("Scenes/" + sceneName + ": '" + scenery->Owner().Name() + "': " + error);
  }
  return problems;
}

namespace {
LanguageTable ShippedSheet() {
  // Without a readable sheet the checks run against an empty table instead of stopping.
  return SheetAdapter::Read(LocalizationService::ID_LOCALIZATION, LocalizationService::SHEETS_FOLDER).value_or(LanguageTable{});
}
}  // namespace

std::vector<std::string> ValidateBattleScene(const std::string& sceneName) { return ValidateBattleScene(sceneName, ShippedSheet()); }

int ValidateAssets() {
  namespace fs = std::filesystem;
  const fs::path root = ink::Assets::Root();
  int checked = 0, broken = 0;
  const LanguageTable sheet = ShippedSheet();
  for (const char* folder : {"Scenes", "Prefabs"}) {
    std::error_code ec;
    // With an error code passed in, a missing folder gives false rather than an exception, and is
    // skipped.
    if (!fs::is_directory(root / folder, ec)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder, ec)) {
      if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
      // The loader's name for a file is relative to the root, with forward slashes and no
      // extension: Scenes/a.json becomes Scenes/a.
      std::string relative = fs::relative(entry.path(), root).replace_extension().generic_string();
      ++checked;
      std::vector<std::string> problems = ink::SceneLoader::Validate(relative);
      // The string_view makes this compare characters; two plain char pointers would compare
      // addresses.
      if (problems.empty() && std::string_view(folder) == "Scenes")
        problems = ValidateBattleScene(entry.path().stem().string(), sheet);
      // Bound captions: a key the sheet lacks would show as the bare key.
      if (const ink::ReadResult file = ink::ReadWholeFile(entry.path()); file.Ok())
        for (std::string& p : CheckCaptionKeys(nlohmann::json::parse(file.contents, nullptr, false), relative, sheet))
          problems.push_back(std::move(p));
      for (const auto& problem : problems) {
        std::printf("%s\n", problem.c_str());
        // Counts problems, not files: one file with three problems adds 3.
        ++broken;
      }
    }
  }
  // Items: one the sheet does not name would show its id.
  if (const auto catalogue = LoadItemRepository()) {
    // The catalogue counts as one more file in the total.
    ++checked;
    for (const std::string& problem : CheckItemNames(catalogue->ItemIds(), PATH_ITEM_REPOSITORY, sheet)) {
      std::printf("%s\n", problem.c_str());
      ++broken;
    }
  }
  std::printf("validate: %d files checked, %d problems\n", checked, broken);
  return broken == 0 ? 0 : 1;
}

}  // namespace inkfront
