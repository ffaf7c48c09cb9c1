#pragma once
// The progress texts of missions: "label count from total" lines from labels translated once
// (cached when the mission component is enabled), and translated texts with placeholders. Lines
// are composed in reading order and shaped once, whole.
#include <string>
#include <string_view>

namespace ink {
class Text;
}

namespace inkfront {

// The logical text of `key` in the current language, for caching in a mission's `cash` fields;
// `font` (may be null) takes the language's font.
std::string CachedLabel(std::string_view key, ink::Text* font);
// Shows "label count from total" in `text`.
void ShowCounter(ink::Text* text, std::string_view label, int count, std::string_view from, int total);
// Shows the translation of `key` with {0} and {1} filled with `a` and `b`.
void ShowCounted(ink::Text* text, std::string_view key, int a, int b);
// The same with one number.
void ShowCounted(ink::Text* text, std::string_view key, int a);

}  // namespace inkfront
