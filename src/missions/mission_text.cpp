/*
 * Builds the progress lines of missions and hands them to ShowLine. The counter joins labels
 * fetched earlier with fresh numbers, so a change of count needs no new translation; the counted
 * texts are looked up on each call with their numbers as arguments.
 */
#include "missions/mission_text.h"

#include <array>
#include <string>

#include "battle/level_text.h"
#include "engine/base/format.h"
#include "engine/ui/text.h"
#include "localization/localization_service.h"

namespace inkfront {

std::string CachedLabel(std::string_view key, ink::Text* font) {
  // A null font must not enter the list, so that case takes the call without fonts.
  return font ? LevelLabel(key, {font}) : LevelLabel(key);
}

void ShowCounter(ink::Text* text, std::string_view label, int count, std::string_view from, int total) {
  // Label "Left", count 3, from "of" and total 10 give "Left 3 of 10".
  std::string line(label);
  line += ' ';
  line += std::to_string(count);
  line += ' ';
  line += from;
  line += ' ';
  line += std::to_string(total);
  ShowLine(text, line);
}

void ShowCounted(ink::Text* text, std::string_view key, int a, int b) {
  const std::array<ink::FormatArg, 2> args{ink::FormatArg(a), ink::FormatArg(b)};
  const std::vector<ink::Text*> fonts = text ? std::vector<ink::Text*>{text} : std::vector<ink::Text*>{};
  // When the lookup yields no text the key itself is shown, so a missing translation stays visible
  // on screen.
  ShowLine(text, LocalizationService::GetLogicalText(key, fonts, args).value_or(std::string(key)));
}

void ShowCounted(ink::Text* text, std::string_view key, int a) {
  const std::array<ink::FormatArg, 1> args{ink::FormatArg(a)};
  const std::vector<ink::Text*> fonts = text ? std::vector<ink::Text*>{text} : std::vector<ink::Text*>{};
  ShowLine(text, LocalizationService::GetLogicalText(key, fonts, args).value_or(std::string(key)));
}

}  // namespace inkfront
