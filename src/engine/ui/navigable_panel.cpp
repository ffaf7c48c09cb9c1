#include "engine/ui/navigable_panel.h"

#include "engine/ui/selectable.h"

namespace ink {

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
      if (backButton) backButton->Submit();
      break;
    case PanelBack::None:
      break;
  }
}

}  // namespace ink
