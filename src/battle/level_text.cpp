/*
 * Fetches HUD captions from the localisation service and writes them into text components. A
 * LevelText result is ready for SetText, while a line composed from LevelLabel pieces goes through
 * ShowLine.
 */
#include "battle/level_text.h"

#include <array>

#include "engine/ui/text.h"
#include "localization/localization_service.h"

namespace inkfront {

std::string LevelText(std::string_view key, const std::vector<ink::Text*>& fonts) {
  return LocalizationService::GetTextTranslation(key, std::nullopt, {}, fonts).value_or(std::string(key));
}

std::string LevelLabel(std::string_view key, const std::vector<ink::Text*>& fonts) {
  return LocalizationService::GetLogicalText(key, fonts).value_or(std::string(key));
}

std::string WaveText(int wave, int amountWaves) {
  // The first of five waves (index 0) passes 1 and 5. No text component is handed over, so no font
  // is set here.
  const std::array<ink::FormatArg, 2> args{ink::FormatArg(wave + 1), ink::FormatArg(amountWaves)};
  return LocalizationService::GetTextTranslation("wave", std::nullopt, {}, {}, args).value_or("wave");
}

void SetText(ink::Text* text, std::string value) {
  if (text) text->text = std::move(value);
}

void ShowLine(ink::Text* text, std::string_view logical) {
  if (text) text->text = LocalizationService::ForDisplay(logical);
}

}  // namespace inkfront
