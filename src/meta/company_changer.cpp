/*
 * Offers one level for play, behind a lock mask. OnEnable looks up whether the level's scene
 * exists and shows the state. A click on a playable level loads nothing here: it records the
 * choice in GameplayManager and Level and opens difPanel.
 */
#include "meta/company_changer.h"

#include "battle/level.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "meta/gameplay_manager.h"
#include "meta/scene_loader.h"

namespace inkfront {

void CompanyChanger::Describe(ink::TypeBuilder<CompanyChanger>& t) {
  t.Field("nameLevel", &CompanyChanger::nameLevel)
      .Field("button", &CompanyChanger::button)
      .Field("closeMask", &CompanyChanger::closeMask)
      .Field("difPanel", &CompanyChanger::difPanel)
      .Field("isOpened", &CompanyChanger::isOpened)
      .Field("CurrentLevelData", &CompanyChanger::CurrentLevelData)
      .Field("numberText", &CompanyChanger::numberText)
      .Field("comingSoon", &CompanyChanger::comingSoon);
}

bool CompanyChanger::Playable() const { return isOpened && SceneLoader::SceneExists(nameLevel); }

void CompanyChanger::OnEnable() {
  sceneExists_ = SceneLoader::SceneExists(nameLevel);
  if (numberText) numberText->text = std::to_string(CurrentLevelData.Number);
  ShowState();
  if (button) Listen(button->onClick, [this] { ChangeSceneLoad(); });
}

// While inactive only the flag is stored; OnEnable shows it later, once sceneExists_ has been
// looked up.
void CompanyChanger::SetOpened(bool opened) {
  isOpened = opened;
  if (IsActiveAndEnabled()) ShowState();
}

void CompanyChanger::ShowState() {
  // A missing scene locks the level even when it is opened, and it alone decides whether
  // comingSoon shows.
  const bool locked = !isOpened || !sceneExists_;
  if (closeMask) closeMask->SetActive(locked);
  if (comingSoon) comingSoon->SetActive(!sceneExists_);
}

void CompanyChanger::ChangeSceneLoad() {
  if (!Playable()) return;
  GameplayManager::SceneName = nameLevel;
  if (difPanel) difPanel->SetActive(true);
  // Set before the next line, so the level data handed on names the scene too.
  CurrentLevelData.SceneName = nameLevel;
  Level::LevelData = CurrentLevelData;
}

}  // namespace inkfront
