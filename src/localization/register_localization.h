#pragma once

namespace inkfront {

// Registers the localization's component types ("LocalizationService",
// "UITextInterpreter", "CopyTextLegacyToTmp", "ContentTarget", "LanguagePicker") for scenes and templates.
void RegisterLocalizationComponents();

}  // namespace inkfront
