#pragma once
// PreviewTour: shows the menu panels of a preview scene one after another, `seconds` each (the
// last one stays), so a headless run can photograph any of them by its frame number. On the chest panel it gives the
// profile the keys of one chest and opens it, so the opening animation is seen; the daily bonus
// panel is shown whatever the day; the duel screen runs its search.
#include <vector>

#include "engine/object/registry.h"
#include "engine/routine/routine.h"

namespace inkfront {

class PreviewTour : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<PreviewTour>& t);

  std::vector<ink::Ref<ink::GameObject>> panels;
  float seconds = 4;

  void Start() override;

 private:
  ink::Routine Tour();
  void Show(std::size_t index);
};

}  // namespace inkfront
