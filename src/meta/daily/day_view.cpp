/*
 * Paints one day of the bonus panel in one of three states. Each state method records the state
 * and sets opacity and highlight; parts that are not assigned are passed over, so a view may lack
 * any of them.
 */
#include "meta/daily/day_view.h"

#include "engine/object/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/shop/item_picture.h"

namespace inkfront {

void DayView::Describe(ink::TypeBuilder<DayView>& t) {
  t.Field("rewardText", &DayView::rewardText)
      .Field("rewardImage", &DayView::rewardImage)
      .Field("backSelecet", &DayView::backSelecet)
      .Field("canvasGroup", &DayView::canvasGroup);
}

namespace {
constexpr float kFaded = 0.5f;
}

void DayView::ChangeRewardText(const std::string& newText) {
  if (rewardText) rewardText->text = newText;
}

void DayView::ChangeRewardPicture(const std::string& sprite) {
  // The coin picture goes through the same weapon scale.
  if (rewardImage) ShowItemPicture(*rewardImage, sprite, 1, kWeaponPixelsPerUnit);
}

void DayView::SelectDay() {
  state_ = State::Selected;
  if (canvasGroup) canvasGroup->alpha = 1;
  // The highlight's colour is left alone here: CloseDay has to come first to turn it white, or a
  // day taken earlier would be selected in green.
  if (backSelecet) backSelecet->Owner().SetActive(true);
}

void DayView::OpenDay() {
  state_ = State::Taken;
  if (canvasGroup) canvasGroup->alpha = kFaded;
  if (backSelecet) {
    backSelecet->Owner().SetActive(true);
    backSelecet->color = {0, 1, 0, 1};
  }
}

void DayView::CloseDay() {
  state_ = State::Closed;
  if (canvasGroup) canvasGroup->alpha = kFaded;
  if (backSelecet) {
    backSelecet->Owner().SetActive(false);
    backSelecet->color = {1, 1, 1, 1};
  }
}

}  // namespace inkfront
