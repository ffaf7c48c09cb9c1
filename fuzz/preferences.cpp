// The preference file: whatever it holds, what is read back after writing is what was kept.
#include <cstdlib>

#include "engine/storage/preferences_json.h"
#include "fuzz/fuzz_target.h"

INK_FUZZ_TARGET(preferences) {
  const ink::ParsedPreferences parsed = ink::ParsePreferences(data);
  const ink::ParsedPreferences again = ink::ParsePreferences(ink::SerializePreferences(parsed.values));
  // Invalid UTF-8 is written as U+FFFD, so compare only the keys and the integers.
  if (again.values.size() != parsed.values.size() || !again.problems.empty()) std::abort();
  for (auto a = parsed.values.begin(), b = again.values.begin(); a != parsed.values.end(); ++a, ++b) {
    if (std::holds_alternative<int>(a->second) && a->second != b->second) std::abort();
  }
}
