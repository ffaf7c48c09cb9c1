#pragma once
// ScrollShop: moves the arsenal between its five sections and marks the tab of the section in
// view. A tab shows section n at once; scrolling picks the section whose start the content has
// passed: below the start of section 1 it is section 0, from the start of section 4 on section 4.
#include <vector>

#include "engine/base/math.h"
#include "engine/object/registry.h"

namespace ink {
class Button;
class Image;
class ScrollView;
class UiRect;
}  // namespace ink

namespace inkfront {

class ScrollShop : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<ScrollShop>& t);  // fields in the .cpp: they need the full types

  static constexpr int kSections = 5;

  ink::Ref<ink::UiRect> rect;              // the scrolled content
  ink::Ref<ink::ScrollView> scrollView;    // what scrolls it
  std::vector<float> positionsYContentShop;  // content y of each section, ascending
  std::vector<ink::Ref<ink::Image>> buttonsBack;  // tab backgrounds, one per section
  std::vector<ink::Ref<ink::Button>> tabs;

  // Where the sections start (the shop's layout tells it); keeps the tab marks current.
  void SetSections(std::vector<float> positions);

  void ClickAutoSrollContent(int numberReference);
  void OnScrollContentShop(ink::Vec2 position);
  // The section a content position falls in.
  int SectionAt(float y) const;
  // The section whose tab is marked, -1 before the first scroll.
  int CurrentSection() const { return current_; }

  void OnEnable() override;

 private:
  int current_ = -1;
};

}  // namespace inkfront
