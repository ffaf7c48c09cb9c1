#pragma once
// UTF-8 <-> UTF-32 conversion for the text layer. Malformed bytes decode to U+FFFD, so text from
// translators never stops a layout.
#include <string>
#include <string_view>

namespace ink::utf8 {

std::u32string Decode(std::string_view utf8);
std::string Encode(std::u32string_view text);
void Append(std::string& out, char32_t c);

}  // namespace ink::utf8
