#include "meta/scene_loader.h"

#include "core/enums.h"
#include "engine/base/log.h"
#include "engine/object/assets.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "meta/gameplay_manager.h"

namespace inkfront {

namespace {
std::string ScenePath(const std::string& name) { return "Scenes/" + name; }
}  // namespace

bool SceneLoader::SceneExists(const std::string& nameScene) {
  // A name is a file name, never a path: nothing outside the scene folder is reachable.
  if (nameScene.empty() || nameScene.find_first_of("/\\") != std::string::npos || nameScene.starts_with("."))
    return false;
  return ink::Assets::Exists(ScenePath(nameScene));
}

bool SceneLoader::LoadSceneIn(ink::World& world, const std::string& nameScene) {
  if (!SceneExists(nameScene)) {
    // The name as written, not resolved: a refused name has no path to show.
    ink::Log::Error("scene '" + nameScene + "' does not exist (" + ScenePath(nameScene) + ".json): staying in '" +
                    world.ActiveSceneName() + "'");
    return false;
  }
  world.LoadScene(nameScene);
  return true;
}

void SceneLoader::ChangeDifficulty(int difficulty) {
  if (difficulty < 0 || difficulty > static_cast<int>(DifficultyType::Hard)) {
    ink::Log::Warning("SceneLoader on '" + Owner().Name() + "': no difficulty numbered " + std::to_string(difficulty));
    return;
  }
  GameplayManager::SetCurrentDifficultyType(static_cast<DifficultyType>(difficulty));
}

bool SceneLoader::LoadScene() { return LoadScene(GameplayManager::SceneName); }

bool SceneLoader::LoadScene(const std::string& nameScene) { return LoadSceneIn(Owner().GetWorld(), nameScene); }

bool SceneLoader::Restart() { return LoadScene(Owner().GetWorld().ActiveSceneName()); }

}  // namespace inkfront
