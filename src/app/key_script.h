#pragma once
// Scripted key presses for a run: "30:Down,40:Right,50:Return" presses each key at the start of
// that frame (counted from 0) and lets go of it one frame later. Designers and tests drive menus
// with it headless, through the same input path as a person's keys.
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/key.h"

namespace ink {
class World;
}

namespace inkfront {

struct ScriptedKey {
  long long frame = 0;
  ink::Key key = ink::Key::Unknown;
};

// The presses in frame order; on a bad entry, nothing and `error` naming it.
std::vector<ScriptedKey> ParseKeyScript(std::string_view text, std::string& error);

// Injects the presses due at `frame` and the releases of the frame before.
void PlayKeyScript(const std::vector<ScriptedKey>& script, long long frame);

}  // namespace inkfront
