#pragma once
// LanguagePicker: one button for every language of the list that the sheet has a column for, each
// labelled with the language's own name in its own script and font (the sheet's "language_name"),
// laid out in a grid from the top-left of this object's rectangle. A press switches the language,
// so every bound caption retranslates at once, and the choice is stored. The current language's
// button shows `selectedColor`.
#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/object/event.h"
#include "engine/object/fields.h"
#include "engine/object/ref.h"
#include "engine/object/registry.h"

namespace ink {
class Button;
class Image;
}  // namespace ink

namespace inkfront {

class LanguagePicker : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<LanguagePicker>& t);

  ink::TemplateRef buttonTemplate;  // a Button with an Image, and a Text on its child "Label"
  std::int32_t columns = 5;
  ink::Vec2 cellSize{300, 90};  // reference pixels
  ink::Vec2 spacing{20, 20};
  ink::Color normalColor{0.2f, 0.24f, 0.3f, 1};
  ink::Color selectedColor{0.18f, 0.49f, 0.31f, 1};

  struct Entry {
    int systemLanguage;
    ink::Ref<ink::Button> button;
  };
  const std::vector<Entry>& Buttons() const { return buttons_; }

  void Start() override;
  void OnDestroy() override;
  ~LanguagePicker() override;

 private:
  void Build();
  void MarkCurrent();
  std::vector<Entry> buttons_;
  ink::Connection languageChanged_;
};

}  // namespace inkfront
