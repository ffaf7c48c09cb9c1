#pragma once
// DayView: one day of the daily bonus panel: its reward text, a highlight behind it and its
// opacity. A day is closed (faded), selected (the day to take) or taken (faded, marked green).
#include <string>

#include "engine/object/registry.h"

namespace ink {
class CanvasGroup;
class Image;
class Text;
}  // namespace ink

namespace inkfront {

class DayView : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<DayView>& t);  // fields in the .cpp: they need the full types

  ink::Ref<ink::Text> rewardText;
  ink::Ref<ink::Image> rewardImage;  // the reward's picture (day 7 shows its weapon)
  ink::Ref<ink::Image> backSelecet;
  ink::Ref<ink::CanvasGroup> canvasGroup;

  void ChangeRewardText(const std::string& newText);
  // Shows an item's own look as the reward's picture.
  void ChangeRewardPicture(const std::string& sprite);
  void SelectDay();  // opaque, highlighted
  void OpenDay();    // taken: faded, highlighted in green
  void CloseDay();   // faded, no highlight

  // What the view shows, for tests and the bot.
  enum class State { Closed, Selected, Taken };
  State Shown() const { return state_; }

 private:
  State state_ = State::Closed;
};

}  // namespace inkfront
