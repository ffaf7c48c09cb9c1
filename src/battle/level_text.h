#pragma once
// Translated texts of the battle HUD.
#include <string>
#include <string_view>
#include <vector>

namespace ink {
class Text;
}

namespace inkfront {

// The current language's text of `key`; the key itself when the sheet has no such language.
// `fonts` take the language's font.
std::string LevelText(std::string_view key, const std::vector<ink::Text*>& fonts = {});
// The same text in logical order, for composing a line (label and value) that ShowLine shapes
// once, whole.
std::string LevelLabel(std::string_view key, const std::vector<ink::Text*>& fonts = {});
// "wave" filled with the wave's number counted from 1 (`wave` is the zero-based index) and the
// number of waves.
std::string WaveText(int wave, int amountWaves);
// Sets the text when the reference is there.
void SetText(ink::Text* text, std::string value);
// Sets a composed logical line, shaped for display in the current language.
void ShowLine(ink::Text* text, std::string_view logical);

}  // namespace inkfront
