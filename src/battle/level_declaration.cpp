#include "battle/level_declaration.h"

#include "battle/level.h"
#include "engine/object/world.h"
#include "meta/gameplay_manager.h"

namespace inkfront {

void LevelDeclaration::Awake() {
  const std::string& scene = Owner().GetWorld().ActiveSceneName();
  // Chosen on the campaign map (or restarted): the entry's level data stands.
  if (Level::LevelData.SceneName != scene) {
    Level::LevelData.Type = Type;
    Level::LevelData.Number = Number;
    Level::LevelData.SceneName = scene;
  }
  Level::LevelData.Difficulty = GameplayManager::CurrentDifficultyType();
}

}  // namespace inkfront
