/*
 * Parses the --keys text into presses sorted by frame and injects them into the input as frames go
 * by. PlayKeyScript keeps no position of its own: it scans the whole script on each call, so it
 * must be called once for every frame, or presses and releases are missed.
 */
#include "app/key_script.h"

#include <algorithm>
#include <charconv>

#include "engine/input/input.h"

namespace inkfront {

std::vector<ScriptedKey> ParseKeyScript(std::string_view text, std::string& error) {
  std::vector<ScriptedKey> out;
  std::size_t start = 0;
  // Running up to and including size makes empty text or a trailing comma yield an empty entry,
  // which is refused below.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find(',', start), text.size());
    const std::string_view entry = text.substr(start, end - start);
    const std::size_t colon = entry.find(':');
    ScriptedKey press;
    const char* first = entry.data();
    const auto parsed = colon == std::string_view::npos
                            ? std::from_chars_result{first, std::errc::invalid_argument}
                            : std::from_chars(first, first + colon, press.frame);
    const auto key = colon == std::string_view::npos ? std::nullopt : ink::KeyFromName(entry.substr(colon + 1));
    if (parsed.ec != std::errc() || parsed.ptr != first + colon || press.frame < 0 || !key) {
      error = "--keys needs FRAME:KEY entries separated by commas, like 30:Down,40:Return; '" + std::string(entry) +
              "' is not one";
      return {};
    }
    press.key = *key;
    out.push_back(press);
    start = end + 1;
  }
  // Stable, so presses on the same frame keep their written order.
  std::stable_sort(out.begin(), out.end(), [](const ScriptedKey& a, const ScriptedKey& b) { return a.frame < b.frame; });
  return out;
}

void PlayKeyScript(const std::vector<ScriptedKey>& script, long long frame) {
  for (const ScriptedKey& press : script) {
    // With "5:Down,6:Down" the sorted order releases the first press at frame 6 before pressing
    // again.
    if (press.frame == frame - 1) ink::Input::InjectKey(press.key, false);
    if (press.frame == frame) ink::Input::InjectKey(press.key, true);
  }
}

}  // namespace inkfront
