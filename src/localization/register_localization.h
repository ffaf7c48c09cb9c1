#pragma once

namespace inkfront {

// Registers the localization's component types ("LocalizationService") for scenes and templates.
void RegisterLocalizationComponents();

}  // namespace inkfront
