#include "meta/shop/scroll_shop.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"

namespace inkfront {

void ScrollShop::Describe(ink::TypeBuilder<ScrollShop>& t) {
  t.Field("rect", &ScrollShop::rect)
      .Field("scrollView", &ScrollShop::scrollView)
      .Field("positionsYContentShop", &ScrollShop::positionsYContentShop)
      .Field("buttonsBack", &ScrollShop::buttonsBack)
      .Field("tabs", &ScrollShop::tabs);
}


void ScrollShop::OnEnable() {
  for (std::size_t i = 0; i < tabs.size(); ++i)
    if (tabs[i]) Listen(tabs[i]->onClick, [this, i] { ClickAutoSrollContent(static_cast<int>(i)); });
  if (scrollView) Listen(scrollView->onValueChanged, [this](ink::Vec2 p) { OnScrollContentShop(p); });
}

void ScrollShop::SetSections(std::vector<float> positions) {
  positionsYContentShop = std::move(positions);
  OnScrollContentShop({});
}

void ScrollShop::ClickAutoSrollContent(int numberReference) {
  if (numberReference < 0 || numberReference >= static_cast<int>(positionsYContentShop.size()) || !rect) return;
  const float y = positionsYContentShop[static_cast<std::size_t>(numberReference)];
  if (scrollView) {
    // The scroll view owns the content's place; ask it for the position that shows y at the top.
    const float over = scrollView->Overflow().y;
    scrollView->SetNormalizedPosition({scrollView->NormalizedPosition().x, over > 0 ? 1 - y / over : 1});
  }
  // Exactly the section's start (the round trip through the normalised position may fall a
  // fraction short of it and name the section before).
  if (!scrollView || y <= scrollView->Overflow().y) rect->anchoredPosition = {0, y};
  OnScrollContentShop({});
}

int ScrollShop::SectionAt(float y) const {
  int section = 0;
  for (std::size_t i = 1; i < positionsYContentShop.size() && i < kSections; ++i)
    if (y >= positionsYContentShop[i]) section = static_cast<int>(i);
  return section;
}

void ScrollShop::OnScrollContentShop(ink::Vec2) {
  for (auto& back : buttonsBack)
    if (back) back->SetEnabled(true);
  if (!rect) return;
  current_ = SectionAt(rect->anchoredPosition.y);
  if (current_ < static_cast<int>(buttonsBack.size()) && buttonsBack[current_]) buttonsBack[current_]->SetEnabled(false);
}

}  // namespace inkfront
