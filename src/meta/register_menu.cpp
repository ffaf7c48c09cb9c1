/*
 * Ties the menu's component classes to text names in the shared component registry, the same one
 * that the pickup, progression and settings registrars fill.
 */
#include "meta/register_menu.h"

#include "engine/object/registry.h"
#include "meta/company_changer.h"
#include "meta/company_menu.h"
#include "meta/game_intro.h"
#include "meta/menu_buttons.h"
#include "meta/menu_manager.h"
#include "meta/profile_views.h"
#include "meta/save_color_button.h"
#include "meta/scene_loader.h"

namespace inkfront {

void RegisterMenuComponents() {
  auto& r = ink::ComponentRegistry::Instance();
  // The literal is independent of the class: renaming MenuManager in C++ leaves the registered
  // name as it was.
  r.Register<MenuManager>("MenuManager");
  r.Register<ProfileViews>("ProfileViews");
  r.Register<SaveColorButton>("SaveColorButton");
  r.Register<CompanyChanger>("CompanyChanger");
  r.Register<CompanyMenu>("CompanyMenu");
  r.Register<SceneLoader>("SceneLoader");
  r.Register<GameIntro>("GameIntro");
  r.Register<SectionButton>("SectionButton");
  r.Register<DifficultyButton>("DifficultyButton");
  r.Register<PanelButton>("PanelButton");
}

}  // namespace inkfront
