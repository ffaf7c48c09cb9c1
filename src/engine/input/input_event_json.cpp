/*
 * Turns SDL input events into small JSON objects and back. Member "t" holds the type name, and the
 * two tables below pair those names with SDL's numbers for both directions, so reader and writer
 * cannot drift apart on them. EventToJson gives nothing for events that are not in the tables and
 * for SDL's mirrored mouse and touch events. EventFromJson starts from a zeroed event,
 * range-checks each number through Read, and derives fields such as the pressed state from the
 * type instead of storing them.
 */
#include "engine/input/input_event_json.h"

#include <SDL.h>

#include <array>
#include <string_view>
#include <utility>

namespace ink {
namespace {

using Json = nlohmann::json;

// The names are the recorded format: changing one makes existing recordings unreadable. A new type
// needs a row here, a larger array size and a case in both switches.
constexpr std::array<std::pair<Uint32, std::string_view>, 11> kTypes{{
    {SDL_KEYDOWN, "key_down"},
    {SDL_KEYUP, "key_up"},
    {SDL_MOUSEMOTION, "mouse_move"},
    {SDL_MOUSEBUTTONDOWN, "mouse_down"},
    {SDL_MOUSEBUTTONUP, "mouse_up"},
    {SDL_FINGERDOWN, "finger_down"},
    {SDL_FINGERMOTION, "finger_move"},
    {SDL_FINGERUP, "finger_up"},
    {SDL_CONTROLLERBUTTONDOWN, "pad_down"},
    {SDL_CONTROLLERBUTTONUP, "pad_up"},
    {SDL_CONTROLLERAXISMOTION, "pad_axis"},
}};

constexpr std::array<std::pair<Uint8, std::string_view>, 4> kWindow{{
    {SDL_WINDOWEVENT_FOCUS_LOST, "focus_lost"},
    {SDL_WINDOWEVENT_FOCUS_GAINED, "focus_gained"},
    {SDL_WINDOWEVENT_MINIMIZED, "minimised"},
    {SDL_WINDOWEVENT_RESTORED, "restored"},
}};

// A number member within [lo, hi]; false (with the error) when missing or out of range.
template <class T>
bool Read(const Json& j, const char* key, T& out, double lo, double hi, std::string& error) {
  // Leaves out untouched on failure and sets error only then. The range is checked while the value
  // is still a double, because casting a double that does not fit an integer type is undefined.
  // Integer targets drop the fraction, so 3.7 becomes 3.
  const auto it = j.find(key);
  if (it == j.end() || !it->is_number()) {
    error = std::string("\"") + key + "\" must be a number";
    return false;
  }
  const double v = it->get<double>();
  // Written as a negated "inside" test so that NaN, which fails both comparisons, is refused too.
  if (!(v >= lo && v <= hi)) {
    error = std::string("\"") + key + "\" is out of range";
    return false;
  }
  out = static_cast<T>(v);
  return true;
}

}  // namespace

std::optional<Json> EventToJson(const SDL_Event& e) {
  if (e.type == SDL_WINDOWEVENT) {
    for (const auto& [id, name] : kWindow)
      if (e.window.event == id) return Json{{"t", "window"}, {"e", name}};
    return std::nullopt;
  }
  std::string_view type;
  for (const auto& [id, name] : kTypes)
    if (e.type == id) type = name;
  if (type.empty()) return std::nullopt;
  Json j{{"t", type}};
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      j["k"] = e.key.keysym.sym;
      // Written only for auto-repeat; the reader takes a missing "r" as 0.
      if (e.key.repeat) j["r"] = 1;
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;  // a touch's mirror
      j["x"] = e.motion.x;
      j["y"] = e.motion.y;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      j["b"] = e.button.button;
      j["x"] = e.button.x;
      j["y"] = e.button.y;
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // The opposite mirror, the mouse reported as a finger. InputSystem ignores these as well, so
      // playback loses nothing.
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
      j["d"] = e.tfinger.touchId;
      j["f"] = e.tfinger.fingerId;
      // SDL gives finger positions as fractions of the window, so 0.5 is the middle whatever the
      // window size at playback.
      j["x"] = e.tfinger.x;
      j["y"] = e.tfinger.y;
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      j["p"] = e.cbutton.which;
      j["b"] = e.cbutton.button;
      break;
    case SDL_CONTROLLERAXISMOTION:
      j["p"] = e.caxis.which;
      j["a"] = e.caxis.axis;
      j["v"] = e.caxis.value;
      break;
    default: break;
  }
  return j;
}

std::optional<SDL_Event> EventFromJson(const Json& j, std::string& error) {
  if (!j.is_object() || !j.contains("t") || !j["t"].is_string()) {
    error = "an event needs a type \"t\"";
    return std::nullopt;
  }
  const std::string type = j["t"].get<std::string>();
  // Zeroing matters beyond tidiness: a mouse event's "which" stays 0, which differs from
  // SDL_TOUCH_MOUSEID, so InputSystem does not drop it as a touch's mirror.
  SDL_Event e{};
  if (type == "window") {
    const std::string name = j.value("e", std::string());
    for (const auto& [id, n] : kWindow)
      if (name == n) {
        e.type = SDL_WINDOWEVENT;
        e.window.event = id;
        return e;
      }
    error = "unknown window notice '" + name + "'";
    return std::nullopt;
  }
  for (const auto& [id, name] : kTypes)
    if (type == name) e.type = id;
  // No row of the table has type 0, so 0 still means that no name matched.
  if (e.type == 0) {
    error = "unknown event type '" + type + "'";
    return std::nullopt;
  }
  // The largest 32-bit signed integer, used as the bound for keycodes, positions and pad numbers.
  constexpr double kInt = 2147483647.0;
  bool ok = true;
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      ok = Read(j, "k", e.key.keysym.sym, -kInt, kInt, error);
      e.key.state = e.type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.key.repeat = j.value("r", 0) ? 1 : 0;
      break;
    }
    case SDL_MOUSEMOTION:
      ok = Read(j, "x", e.motion.x, -kInt, kInt, error) && Read(j, "y", e.motion.y, -kInt, kInt, error);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // The && chain stops at the first bad member, so error names that one.
      ok = Read(j, "b", e.button.button, 0, 255, error) && Read(j, "x", e.button.x, -kInt, kInt, error) &&
           Read(j, "y", e.button.y, -kInt, kInt, error);
      e.button.state = e.type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      // The click count is not recorded; each press plays back as a single click.
      e.button.clicks = 1;
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // The id bounds lie just inside the signed 64-bit range, about 9.22e18, which keeps the cast
      // defined. Positions may lie up to one window size beyond either edge.
      ok = Read(j, "d", e.tfinger.touchId, -9.0e18, 9.0e18, error) &&
           Read(j, "f", e.tfinger.fingerId, -9.0e18, 9.0e18, error) && Read(j, "x", e.tfinger.x, -1, 2, error) &&
           Read(j, "y", e.tfinger.y, -1, 2, error);
      e.tfinger.pressure = e.type == SDL_FINGERUP ? 0.0f : 1.0f;
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      ok = Read(j, "p", e.cbutton.which, -kInt, kInt, error) && Read(j, "b", e.cbutton.button, 0, 255, error);
      // InputSystem tells a pad press from a release by this state, not by the event type; left at
      // zero, a press would be read as a release.
      e.cbutton.state = e.type == SDL_CONTROLLERBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      break;
    case SDL_CONTROLLERAXISMOTION:
      ok = Read(j, "p", e.caxis.which, -kInt, kInt, error) && Read(j, "a", e.caxis.axis, 0, 255, error) &&
           Read(j, "v", e.caxis.value, -32768, 32767, error);
      break;
    default: break;
  }
  // Some members may already be filled in by now, so the partial event is dropped whole.
  if (!ok) return std::nullopt;
  return e;
}

}  // namespace ink
