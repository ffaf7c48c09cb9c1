/*
 * Tracks enabled panels in one static list and carries out a panel's back action. The list holds
 * raw pointers, so OnDisable must run before a panel is destroyed.
 */
#include "engine/ui/navigable_panel.h"

#include <algorithm>
#include <vector>

#include "engine/ui/selectable.h"

namespace ink {

namespace {
std::vector<NavigablePanel*>& Running() {
  static std::vector<NavigablePanel*> panels;
  return panels;
}
}  // namespace

void NavigablePanel::OnEnable() { Running().push_back(this); }
void NavigablePanel::OnDisable() { std::erase(Running(), this); }

// The list is shared by all worlds, so entries are matched by the address of their owner's world.
bool NavigablePanel::AnyRunning(const World& world) {
  return std::any_of(Running().begin(), Running().end(),
                     [&](const NavigablePanel* p) { return &p->Owner().GetWorld() == &world; });
}

void NavigablePanel::Describe(TypeBuilder<NavigablePanel>& t) {
  t.Field("back", &NavigablePanel::back)
      .Field("closeTarget", &NavigablePanel::closeTarget)
      .Field("backButton", &NavigablePanel::backButton)
      .Field("firstSelected", &NavigablePanel::firstSelected)
      .Method("Back", &NavigablePanel::Back);
}

void NavigablePanel::Back() {
  switch (back) {
    case PanelBack::Close:
      (closeTarget ? closeTarget.Get() : &Owner())->SetActive(false);
      break;
    case PanelBack::Press:
      // Goes through Submit, so a button that is not interactable ignores it.
      if (backButton) backButton->Submit();
      break;
    case PanelBack::None:
      break;
  }
}

}  // namespace ink
