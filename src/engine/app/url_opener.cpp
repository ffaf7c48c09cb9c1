/*
 * Checks a web address, then either logs it or hands it to the system, depending on one
 * process-wide mode. Open applies IsAllowed before it looks at the mode, so Log mode refuses the
 * same addresses. The mode starts as Log, and nothing is launched until SetMode selects System.
 */
#include "engine/app/url_opener.h"

#include <SDL.h>

#include <cctype>

#include <string>

#include "engine/base/log.h"

namespace ink {

namespace {
UrlOpener::Mode& CurrentMode() {
  static UrlOpener::Mode mode = UrlOpener::Mode::Log;
  return mode;
}
}  // namespace

void UrlOpener::SetMode(Mode mode) { CurrentMode() = mode; }
UrlOpener::Mode UrlOpener::GetMode() { return CurrentMode(); }

bool UrlOpener::IsAllowed(std::string_view url) {
  constexpr std::string_view scheme = "https://";
  // The bare scheme, 8 characters, fails here; the length also keeps url[i] in range below.
  if (url.size() <= scheme.size()) return false;
  for (std::size_t i = 0; i < scheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
  const std::string_view rest = url.substr(scheme.size());
  const std::size_t hostEnd = rest.find_first_of("/?#");
  const std::string_view host = rest.substr(0, hostEnd);
  if (host.empty() || host.find('@') != std::string_view::npos) return false;
  // Unsigned, so UTF-8 bytes above 0x7f don't compare as negative and get refused.
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;
  return true;
}

bool UrlOpener::Open(std::string_view url) {
  // Never echo a long or binary address whole into the log.
  const std::string shown(url.substr(0, 200));
  if (!IsAllowed(url)) {
    Log::Warning("refused to open '" + shown + "': only https addresses are opened");
    return false;
  }
  if (CurrentMode() == Mode::Log) {
    Log::Info("would open URL: " + shown);
    return true;
  }
  if (SDL_OpenURL(std::string(url).c_str()) != 0) {
    Log::Warning("could not open " + shown + ": " + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace ink
