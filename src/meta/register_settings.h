#pragma once

namespace inkfront {

// Registers the settings panel and the rating prompt ("Settings", "RateManager").
void RegisterSettingsComponents();

}  // namespace inkfront
