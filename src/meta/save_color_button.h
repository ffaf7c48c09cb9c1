#pragma once
// SaveColorButton: one colour swatch of the menu. Pressing it makes the swatch's colour the body
// colour of the profile and of the menu soldier; the soldier keeps what it wears.
#include "engine/object/registry.h"
#include "meta/click_binding.h"

namespace ink {
class Image;
}

namespace inkfront {

class SaveColorButton : public ClickBinding {
 public:
  static void Describe(ink::TypeBuilder<SaveColorButton>& t);

  ink::Ref<ink::Image> image;  // the swatch whose colour is applied

  void SaveColor();

 protected:
  void Clicked() override { SaveColor(); }
};

}  // namespace inkfront
