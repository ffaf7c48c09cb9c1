#pragma once
// CompanyMenu: the campaign map's pages (Destroyer, Mission) and their tabs. One page shows at a
// time; its tab is highlighted and its caption light, the others dark.
#include <vector>

#include "engine/base/math.h"
#include "engine/object/registry.h"

namespace ink {
class Image;
class Text;
}  // namespace ink

namespace inkfront {

class CompanyMenu : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<CompanyMenu>& t);

  // Parallel lists, one element per page.
  std::vector<ink::Ref<ink::GameObject>> section;
  std::vector<ink::Ref<ink::Image>> imagesButton;
  std::vector<ink::Ref<ink::Text>> texts;
  ink::Color colorDark{0.25f, 0.25f, 0.25f, 1};
  ink::Color colorLight{1, 1, 1, 1};

  // Shows page `sectionNumber`; a number naming no page changes nothing.
  void ClickSection(int sectionNumber);
  int Shown() const { return shown_; }

  // The map opens on the page shown last (the first one at first), tabs matching.
  void OnEnable() override;

 private:
  int shown_ = 0;
};

}  // namespace inkfront
