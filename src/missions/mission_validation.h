#pragma once
// The checks `inkfront validate` makes on a mission scene once it stands whole: one briefing
// manager, a message for every briefing step of the mission's path, every key shown in the sheet
// in every language, and each mission component's own wiring.
#include <string>
#include <vector>

#include "localization/sheet_adapter.h"

namespace ink {
class World;
}

namespace inkfront {

// One problem a line, each beginning with `where` (the scene's file). A scene that is not a
// mission and holds no mission component has none.
std::vector<std::string> MissionSceneProblems(ink::World& world, const std::string& where, const LanguageTable& sheet);

}  // namespace inkfront
