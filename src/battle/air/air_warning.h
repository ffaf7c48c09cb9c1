#pragma once
// The warning before an air strike or a raid: its text in the player's language, shown or hidden.
#include <string>

namespace ink {
class GameObject;
}

namespace inkfront {

void ShowAirWarning(ink::GameObject* warning, const std::string& key);
void HideAirWarning(ink::GameObject* warning);

}  // namespace inkfront
