#pragma once
// CountUpText: a number of the result table that rolls up from what it showed to its new value,
// on the real clock (the table may open with the battle frozen). On the way it shows the value
// formatted as `pattern` ("0" for whole numbers, "0.00" for the time) followed by `suffix`; the
// last frame shows `final`, the text the table would have shown at once.
#include <string>

#include "engine/object/registry.h"

namespace ink {
class Text;
}

namespace inkfront {

class CountUpText : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<CountUpText>& t) {
    t.Field("duration", &CountUpText::duration).Field("startDelay", &CountUpText::startDelay);
  }
  float duration = 0.8f;    // real seconds from the start value to the end
  float startDelay = 0;     // real seconds before it starts (rows roll one after another)

  // Rolls from the value shown last (0 at first) to `value`, ending on `final`.
  void CountTo(double value, std::string final, std::string pattern = "0", std::string suffix = {});
  // Jumps to the end (a tap on the table, a test).
  void Finish();
  bool Counting() const { return counting_; }
  double Value() const { return target_; }

  void Update() override;

 private:
  void Show(double value);
  double from_ = 0, target_ = 0, shown_ = 0;
  float elapsed_ = 0;
  bool counting_ = false;
  std::string pattern_ = "0", suffix_, final_;
};

// Shows `final` in `text`, rolling up to it from the last value when the text carries a
// CountUpText, at once otherwise. `value` is the number `final` stands for.
void ShowCounted(ink::Text* text, double value, std::string final, std::string pattern = "0", std::string suffix = {});

}  // namespace inkfront
