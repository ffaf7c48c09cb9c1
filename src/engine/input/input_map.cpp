/*
 * Reads named action and axis bindings from JSON and lays them over the defaults. Load reads and
 * parses the file, FromJson walks its top-level fields, and ReadSection passes each entry to
 * ReadAction or ReadAxis with an EntryReader of its own. Problems are collected in the caller's
 * error list and reading goes on, so one load reports as many as it can. Only an entry read
 * without a problem replaces a binding in the map.
 */
#include "engine/input/input_map.h"
#include "engine/object/assets.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace ink {
namespace {
using nlohmann::json;

// Reads one entry of the file, noting every problem with the place it was found.
class EntryReader {
 public:
  // Keeps references to both arguments, so they must outlive the reader.
  EntryReader(const std::string& file, std::vector<std::string>& errors) : file_(file), errors_(errors) {}

  // Besides noting the problem this marks the entry as failed for good; nothing sets ok_ back to
  // true.
  void Fail(const std::string& where, const std::string& what) {
    errors_.push_back(file_ + ": " + where + ": " + what);
    ok_ = false;
  }
  bool Ok() const { return ok_; }

  // A bad name is noted and skipped so that later ones are checked too. The shortened list that
  // results is never used, because Fail makes the entry's reader return nothing.
  template <class T, class Parse>
  std::vector<T> Names(const json& list, const std::string& where, const char* kind, Parse parse) {
    std::vector<T> out;
    if (!list.is_array()) {
      Fail(where, std::string("expected a list of ") + kind + " names");
      return out;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
      // Gives the exact spot for the message, such as actions.Jump.keys[1] for the second key of
      // Jump.
      std::string place = where + "[" + std::to_string(i) + "]";
      if (!list[i].is_string()) {
        Fail(place, std::string("expected a ") + kind + " name");
        continue;
      }
      const auto& name = list[i].get_ref<const std::string&>();
      if (auto v = parse(name)) out.push_back(*v);
      else Fail(place, std::string("unknown ") + kind + " name \"" + name + "\"");
    }
    return out;
  }

 private:
  const std::string& file_;
  std::vector<std::string>& errors_;
  bool ok_ = true;
};

std::optional<ActionBinding> ReadAction(const json& j, const std::string& where, EntryReader& r) {
  if (!j.is_object()) {
    r.Fail(where, "expected an object with \"keys\", \"mouse\" and \"gamepad\"");
    return std::nullopt;
  }
  // Starts empty, not from the default, so an entry replaces its binding as a whole. "FireLeft":
  // {"keys": ["F"]} also takes away the default mouse and gamepad buttons, and {} leaves the
  // action bound to nothing.
  ActionBinding b;
  for (const auto& [field, value] : j.items()) {
    std::string place = where + "." + field;
    if (field == "keys") b.keys = r.Names<Key>(value, place, "key", KeyFromName);
    else if (field == "mouse") b.mouseButtons = r.Names<int>(value, place, "mouse button", MouseButtonFromName);
    else if (field == "gamepad") b.gamepadButtons = r.Names<GamepadButton>(value, place, "gamepad button", GamepadButtonFromName);
    else r.Fail(place, "unknown field (expected \"keys\", \"mouse\" or \"gamepad\")");
  }
  // One bad name or unknown field rejects the whole entry, even if the rest was read well.
  return r.Ok() ? std::optional(b) : std::nullopt;
}

std::optional<AxisBinding> ReadAxis(const json& j, const std::string& where, EntryReader& r) {
  if (!j.is_object()) {
    r.Fail(where, "expected an object with \"negative\", \"positive\" and \"gamepad\"");
    return std::nullopt;
  }
  // Replaces the default as a whole, as for actions. The gamepad axis is a single name, not a
  // list; left out, it stays unset and InputSystem drives the axis from keys alone.
  AxisBinding b;
  for (const auto& [field, value] : j.items()) {
    std::string place = where + "." + field;
    if (field == "negative") b.negative = r.Names<Key>(value, place, "key", KeyFromName);
    else if (field == "positive") b.positive = r.Names<Key>(value, place, "key", KeyFromName);
    else if (field == "gamepad") {
      if (!value.is_string()) r.Fail(place, "expected a gamepad axis name");
      else if (auto a = GamepadAxisFromName(value.get<std::string>())) b.gamepad = *a;
      else r.Fail(place, "unknown gamepad axis name \"" + value.get<std::string>() + "\"");
    } else {
      r.Fail(place, "unknown field (expected \"negative\", \"positive\" or \"gamepad\")");
    }
  }
  return r.Ok() ? std::optional(b) : std::nullopt;
}

// Reads every entry of one section; a broken entry leaves the map's binding for it untouched.
template <class Read, class Set>
void ReadSection(const json& section, const std::string& name, const std::string& file,
                 std::vector<std::string>& errors, Read read, Set set) {
  if (!section.is_object()) {
    errors.push_back(file + ": " + name + ": expected an object of named bindings");
    return;
  }
  for (const auto& [entry, value] : section.items()) {
    // A fresh reader for each entry keeps a failure in one from rejecting those after it.
    EntryReader r(file, errors);
    if (auto b = read(value, name + "." + entry, r)) set(entry, std::move(*b));
  }
}

}  // namespace

// The map's std::less<> comparator allows a lookup by string_view without building a string. The
// pointer leads into this map, so it must not be kept after the map is destroyed or replaced.
const ActionBinding* InputMap::FindAction(std::string_view name) const {
  auto it = actions_.find(name);
  return it == actions_.end() ? nullptr : &it->second;
}

const AxisBinding* InputMap::FindAxis(std::string_view name) const {
  auto it = axes_.find(name);
  return it == axes_.end() ? nullptr : &it->second;
}

InputMap InputMap::FromJson(const json& j, const std::string& file, std::vector<std::string>& errors) {
  // Entries the file does not name keep their defaults, and names unknown to the defaults are
  // added as new bindings.
  InputMap m = Defaults();
  if (!j.is_object()) {
    errors.push_back(file + ": expected an object with \"actions\" and \"axes\"; using the default bindings");
    return m;
  }
  for (const auto& [field, value] : j.items()) {
    if (field == "version") {
      // A wrong version is only noted: the actions and axes are still read and applied. A missing
      // version is not reported.
      if (value != 1) errors.push_back(file + ": version: unsupported version " + JsonExcerpt(value) + " (expected 1)");
    } else if (field == "actions") {
      ReadSection(value, field, file, errors, ReadAction,
                  [&m](const std::string& n, ActionBinding b) { m.SetAction(n, std::move(b)); });
    } else if (field == "axes") {
      ReadSection(value, field, file, errors, ReadAxis,
                  [&m](const std::string& n, AxisBinding b) { m.SetAxis(n, std::move(b)); });
    } else {
      errors.push_back(file + ": " + field + ": unknown field (expected \"version\", \"actions\" or \"axes\")");
    }
  }
  return m;
}

InputMap InputMap::Load(const std::filesystem::path& file, std::vector<std::string>& errors) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    errors.push_back(file.string() + ": file not found; using the default bindings");
    return Defaults();
  }
  std::ostringstream text;
  text << in.rdbuf();
  // Covers FromJson as well as the parse. If either throws, the partly changed map is lost and the
  // plain defaults are returned, while errors noted before that stay in the list.
  try {
    return FromJson(json::parse(text.str()), file.string(), errors);
  } catch (const json::exception& e) {  // syntax, and numbers beyond a double (1e999)
    errors.push_back(file.string() + ": not valid JSON (" + e.what() + "); using the default bindings");
    return Defaults();
  }
}

}  // namespace ink
