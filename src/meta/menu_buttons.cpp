#include "meta/menu_buttons.h"

#include "engine/object/game_object.h"
#include "meta/company_menu.h"
#include "meta/scene_loader.h"

namespace inkfront {

void SectionButton::Describe(ink::TypeBuilder<SectionButton>& t) {
  t.Field("companyMenu", &SectionButton::companyMenu).Field("section", &SectionButton::section);
}

void DifficultyButton::Describe(ink::TypeBuilder<DifficultyButton>& t) {
  t.Field("sceneLoader", &DifficultyButton::sceneLoader).Field("difficulty", &DifficultyButton::difficulty);
}

void SectionButton::Clicked() {
  if (companyMenu) companyMenu->ClickSection(section);
}

void DifficultyButton::Clicked() {
  if (!sceneLoader) return;
  sceneLoader->ChangeDifficulty(difficulty);
  sceneLoader->LoadScene();
}

void PanelButton::Clicked() {
  // Hidden first: a button that closes its own panel and opens another works in one press.
  for (const auto& o : hide)
    if (o) o->SetActive(false);
  for (const auto& o : show)
    if (o) o->SetActive(true);
}

}  // namespace inkfront
