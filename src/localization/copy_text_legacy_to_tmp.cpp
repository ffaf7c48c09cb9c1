/*
 * Copies the source string on each update while both references are set.
 */
#include "localization/copy_text_legacy_to_tmp.h"

#include "engine/ui/text.h"

namespace inkfront {

void CopyTextLegacyToTmp::Update() {
  if (textLegacy && textTmp) textTmp->text = textLegacy->text;
}

}  // namespace inkfront
