#pragma once
// ContentTarget: a button's jump of a scrolled content to a fixed height (say, back to the top of
// a long list).
#include "engine/object/ref.h"
#include "engine/object/registry.h"

namespace ink {
class UiRect;
}

namespace inkfront {

class ContentTarget : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<ContentTarget>& t) {
    t.Field("target", &ContentTarget::target)
        .Field("posY", &ContentTarget::posY)
        .Method("ChangePos", &ContentTarget::ChangePos);
  }

  ink::Ref<ink::UiRect> target;  // the content's rectangle
  float posY = 0;                // reference pixels

  // Keeps the content's x, moves it to posY.
  void ChangePos();
};

}  // namespace inkfront
