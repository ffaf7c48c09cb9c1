#include "battle/level_declaration.h"

#include "battle/level.h"
#include "engine/object/world.h"
#include "meta/gameplay_manager.h"

namespace inkfront {

void LevelDeclaration::Awake() {
  Level::LevelData.Type = Type;
  Level::LevelData.Number = Number;
  Level::LevelData.SceneName = Owner().GetWorld().ActiveSceneName();
  Level::LevelData.Difficulty = GameplayManager::CurrentDifficultyType();
}

}  // namespace inkfront
