#pragma once
// The preference file's JSON form, apart from the file handling so that damage can be tested on
// text alone:
//   {"version": 1, "values": {"musicVolume": 80, "language": "English"}}
// Values are integers (32-bit) or UTF-8 text.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ink {

inline constexpr int kPreferencesVersion = 1;

using PreferenceValue = std::variant<int, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

struct ParsedPreferences {
  PreferenceMap values;               // every value that could be read, even from a damaged text
  std::vector<std::string> problems;  // what could not, each naming its place; empty when sound
};

// Reads as much as it can: values before a syntax error are kept, a value of the wrong kind (a
// fraction, a boolean, a list, an integer beyond 32 bits) is reported and skipped, the rest kept.
ParsedPreferences ParsePreferences(std::string_view text);

// Indented, keys in order. Invalid UTF-8 in text is written as U+FFFD rather than failing.
std::string SerializePreferences(const PreferenceMap& values);

}  // namespace ink
