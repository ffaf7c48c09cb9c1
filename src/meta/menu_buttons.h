#pragma once
// The menu's control bindings: a map tab, a difficulty choice, a panel opened or closed.
#include <vector>

#include "engine/object/registry.h"
#include "meta/click_binding.h"

namespace inkfront {

class CompanyMenu;
class SceneLoader;

// Shows page `section` of the campaign map.
class SectionButton : public ClickBinding {
 public:
  static void Describe(ink::TypeBuilder<SectionButton>& t);
  ink::Ref<CompanyMenu> companyMenu;
  int section = 0;

 protected:
  void Clicked() override;
};

// Chooses a difficulty (0 Easy, 1 Medium, 2 Hard) and starts the chosen level.
class DifficultyButton : public ClickBinding {
 public:
  static void Describe(ink::TypeBuilder<DifficultyButton>& t);
  ink::Ref<SceneLoader> sceneLoader;
  int difficulty = 0;

 protected:
  void Clicked() override;
};

// Shows the objects of `show` and hides those of `hide` (opening a panel, closing it, going back).
class PanelButton : public ClickBinding {
 public:
  static void Describe(ink::TypeBuilder<PanelButton>& t) {
    t.Field("show", &PanelButton::show).Field("hide", &PanelButton::hide);
  }
  std::vector<ink::Ref<ink::GameObject>> show;
  std::vector<ink::Ref<ink::GameObject>> hide;

 protected:
  void Clicked() override;
};

}  // namespace inkfront
