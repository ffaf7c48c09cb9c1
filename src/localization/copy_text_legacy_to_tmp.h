#pragma once
// CopyTextLegacyToTmp: mirrors a plain text field into a rich one every frame, so a value written by
// code into the plain field shows with the rich field's tags and font.
#include "engine/object/ref.h"
#include "engine/object/registry.h"

namespace ink {
class Text;
}

namespace inkfront {

class CopyTextLegacyToTmp : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<CopyTextLegacyToTmp>& t) {
    t.Field("textLegacy", &CopyTextLegacyToTmp::textLegacy).Field("textTmp", &CopyTextLegacyToTmp::textTmp);
  }

  ink::Ref<ink::Text> textLegacy;  // source
  ink::Ref<ink::Text> textTmp;     // target

  void Update() override;
};

}  // namespace inkfront
