/*
 * Makes the localization components known to the engine's registry under the names that scenes and
 * templates use.
 */
#include "localization/register_localization.h"

#include "engine/object/registry.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "localization/content_target.h"
#include "localization/copy_text_legacy_to_tmp.h"
#include "localization/language_picker.h"
#include "localization/localization_service.h"
#include "localization/ui_text_interpreter.h"

namespace inkfront {

void RegisterLocalizationComponents() {
  auto& registry = ink::ComponentRegistry::Instance();
  // The first name stands for the whole group: once it is registered, a repeated call returns
  // without registering anything twice.
  if (registry.Find("LocalizationService")) return;
  registry.Register<LocalizationService>("LocalizationService");
  registry.Register<UITextInterpreter>("UITextInterpreter");
  registry.Register<CopyTextLegacyToTmp>("CopyTextLegacyToTmp");
  registry.Register<ContentTarget>("ContentTarget");
  registry.Register<LanguagePicker>("LanguagePicker");
}

}  // namespace inkfront
