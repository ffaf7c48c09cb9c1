#pragma once
// A translated label with its value on one line ("Damage 16"). The label and the value are put
// together before Arabic is shaped, so the number stands where a reader of the line expects it;
// shaping the label alone and appending the number would put it on the wrong side.
#include <string>
#include <string_view>
#include <vector>

namespace ink {
class Text;
}

namespace inkfront {

// The current language's text of `key` (the service's fallbacks and messages apply), a space and
// `value`; `fonts` take the language's font.
std::string TranslatedLine(std::string_view key, std::string_view value, const std::vector<ink::Text*>& fonts = {});

}  // namespace inkfront
