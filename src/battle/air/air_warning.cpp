/*
 * Writes the text for a key into the warning's label before switching the warning on, or switches
 * it off; a null warning is ignored by both functions.
 */
#include "battle/air/air_warning.h"

#include "battle/level_text.h"
#include "engine/object/game_object.h"
#include "engine/ui/text.h"

namespace inkfront {

void ShowAirWarning(ink::GameObject* warning, const std::string& key) {
  if (!warning) return;
  if (auto* label = warning->GetComponentInChildren<ink::Text>(true)) SetText(label, LevelText(key, {label}));
  warning->SetActive(true);
}

void HideAirWarning(ink::GameObject* warning) {
  if (warning) warning->SetActive(false);
}

}  // namespace inkfront
