#pragma once
// UrlOpener: the one way the game opens a web or store page. Only an https address with a host and
// no spaces or control characters is opened; anything else is refused and logged, whatever asked
// for it. In the default mode the address is only logged ("would open URL: ..."), which is what
// headless runs and tests want; the windowed game switches to the system browser (SDL_OpenURL).
#include <string_view>

namespace ink {

class UrlOpener {
 public:
  enum class Mode { Log, System };

  static void SetMode(Mode mode);
  static Mode GetMode();
  // Whether `url` is an address we open at all.
  static bool IsAllowed(std::string_view url);
  // True when the address was handed on (or, in Log mode, logged); false when refused or when the
  // system could not open it.
  static bool Open(std::string_view url);
};

}  // namespace ink
