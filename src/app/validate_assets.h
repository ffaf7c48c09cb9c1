#pragma once
#include <string>
#include <vector>

#include "localization/sheet_adapter.h"

namespace inkfront {

// Loads every scene and template under the assets in a scratch world; prints each problem with
// its file and object. Returns the exit code: 0 when all is well.
int ValidateAssets();

// The problems of a scene that loads but cannot play as authored (a door entry in a scene with
// no door), each naming the scene, the spawner and the entry.
std::vector<std::string> ValidateBattleScene(const std::string& sceneName, const LanguageTable& sheet);
// The same against the shipped sheet.
std::vector<std::string> ValidateBattleScene(const std::string& sceneName);

}  // namespace inkfront
