/*
 * Turns JSON text into an AnimatorController and samples the tracks in it. Parsing goes from the
 * controller down through states and tracks to keys, and the first fault throws a LoadError that
 * says where it lies. Sample relies on what parsing enforces, namely at least one key per track
 * and strictly rising times, and does not check again. LoadAnimatorController puts a cache in
 * front of the parser.
 */
#include "engine/ui/animation_data.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/object/assets.h"
#include "engine/object/fields.h"

namespace ink {

namespace {

constexpr std::string_view kBaseLayer = "Base Layer.";

// The place named in error messages, as in "hud.json: state 'Idle': no length". It holds only a
// view of the source name, so the name must outlive it.
struct Where {
  std::string_view source;
  std::string state;  // empty outside a state
  [[noreturn]] void Fail(const std::string& what) const {
    std::string text(source);
    if (!state.empty()) text += ": state '" + state + "'";
    throw LoadError(text + ": " + what);
  }
};

// Makes a misspelt field an error instead of a silently ignored one. It also proves the value is
// an object, so callers can look up fields in it afterwards.
void OnlyKnown(const Json& object, std::initializer_list<std::string_view> known, const Where& at, const std::string& what) {
  if (!object.is_object()) at.Fail(what + " must be an object");
  for (const auto& [key, value] : object.items()) {
    bool ok = false;
    for (auto k : known) ok = ok || k == key;
    if (!ok) at.Fail(what + " has an unknown field '" + key + "'");
  }
}

// Numbers written as strings, such as "5", are refused.
float Number(const Json& v, const Where& at, const std::string& what) {
  if (!v.is_number()) at.Fail(what + " must be a number, got " + JsonExcerpt(v));
  const double d = v.get<double>();
  if (!std::isfinite(d)) at.Fail(what + " must be finite");
  return static_cast<float>(d);
}

AnimProperty PropertyOf(const Json& v, const Where& at) {
  static const std::map<std::string, AnimProperty, std::less<>> names{
      {"position", AnimProperty::Position}, {"scale", AnimProperty::Scale}, {"rotation", AnimProperty::Rotation},
      {"color", AnimProperty::Color},       {"opacity", AnimProperty::Opacity}};
  if (v.is_string())
    if (auto it = names.find(v.get<std::string>()); it != names.end()) return it->second;
  // Fail never returns, so no value is needed after it.
  at.Fail("unknown property " + JsonExcerpt(v) + " (position, scale, rotation, color, opacity)");
}

// Fills the slots the property needs and leaves the rest 0: one for rotation and opacity, two for
// position and scale, four for colour. Sample can then blend all four without knowing the
// property.
std::array<float, 4> ValueOf(AnimProperty property, const Json& v, const Where& at, const std::string& what) {
  std::array<float, 4> out{};
  switch (property) {
    case AnimProperty::Rotation:
    case AnimProperty::Opacity:
      out[0] = Number(v, at, what);
      return out;
    case AnimProperty::Scale:
      if (v.is_number()) {
        // One number scales both axes: 2 gives {2, 2, 0, 0}.
        out[0] = out[1] = Number(v, at, what);
        return out;
      }
      // A scale that is not a number must be an [x, y] pair, read just like a position.
      [[fallthrough]];
    case AnimProperty::Position:
      if (!v.is_array() || v.size() != 2) at.Fail(what + " must be [x, y], got " + JsonExcerpt(v));
      out[0] = Number(v[0], at, what);
      out[1] = Number(v[1], at, what);
      return out;
    case AnimProperty::Color:
      try {
        const Color c = ParseColor(v);
        return {c.r, c.g, c.b, c.a};
      } catch (const FieldError& e) {
        // Rethrown as a LoadError, which adds the source, state and key to the colour parser's
        // message.
        at.Fail(what + ": " + e.what());
      }
  }
  return out;
}

// The state's length is passed in to bound the key times, so StateOf must read it before the
// tracks.
AnimTrack TrackOf(const Json& j, float length, const Where& at, std::size_t index) {
  const std::string what = "track " + std::to_string(index);
  OnlyKnown(j, {"property", "easing", "keys"}, at, what);
  AnimTrack track;
  if (!j.contains("property")) at.Fail(what + " has no property");
  track.property = PropertyOf(j["property"], at);
  // Without this field the track keeps AnimTrack's default easing.
  if (j.contains("easing")) {
    const Json& e = j["easing"];
    if (e == "linear") track.easing = Easing::Linear;
    else if (e == "easeInOut") track.easing = Easing::EaseInOut;
    else at.Fail(what + ": unknown easing " + JsonExcerpt(e) + " (linear, easeInOut)");
  }
  if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty()) at.Fail(what + " needs a list of keys");
  for (std::size_t k = 0; k < j["keys"].size(); ++k) {
    const std::string keyWhat = what + " key " + std::to_string(k);
    const Json& key = j["keys"][k];
    OnlyKnown(key, {"time", "value"}, at, keyWhat);
    if (!key.contains("time") || !key.contains("value")) at.Fail(keyWhat + " needs a time and a value");
    AnimKey out;
    out.time = Number(key["time"], at, keyWhat + " time");
    // The small margin keeps a key at the very end of the state from failing through rounding.
    if (out.time < 0 || out.time > length + 1e-6f)
      at.Fail(keyWhat + " at time " + JsonExcerpt(key["time"]) + " lies outside the state's length " + std::to_string(length));
    // Equal times are refused too, because Sample divides by the gap between neighbouring keys.
    if (!track.keys.empty() && out.time <= track.keys.back().time) at.Fail(keyWhat + " is not later than the key before it");
    out.value = ValueOf(track.property, key["value"], at, keyWhat + " value");
    track.keys.push_back(out);
  }
  return track;
}

AnimState StateOf(const Json& j, std::string_view source, std::size_t index) {
  Where at{source, {}};
  // Until the name is known, the state's index is the only way to point at it in a message.
  if (!j.is_object() || !j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
    at.Fail("state " + std::to_string(index) + " needs a name");
  AnimState state;
  state.name = j["name"].get<std::string>();
  // From here on every failure names the state.
  at.state = state.name;
  OnlyKnown(j, {"name", "length", "loop", "tracks"}, at, "the state");
  if (!j.contains("length")) at.Fail("no length");
  state.length = Number(j["length"], at, "length");
  if (state.length <= 0) at.Fail("length must be above 0 seconds");
  if (j.contains("loop")) {
    if (!j["loop"].is_boolean()) at.Fail("loop must be true or false");
    state.loop = j["loop"].get<bool>();
  }
  // Tracks are optional; a state without them still has its name, length and loop flag.
  if (j.contains("tracks")) {
    if (!j["tracks"].is_array()) at.Fail("tracks must be a list");
    for (std::size_t t = 0; t < j["tracks"].size(); ++t) state.tracks.push_back(TrackOf(j["tracks"][t], state.length, at, t));
  }
  return state;
}

// The curve starts and ends gently and maps 0, 0.5 and 1 to themselves; 0.25 becomes 0.15625.
float Ease(Easing e, float t) { return e == Easing::EaseInOut ? t * t * (3 - 2 * t) : t; }

}  // namespace

// Holds the first value before the first key and the last value after the last key. Between keys
// at 0 and 2 with values 10 and 20, time 0.5 gives 12.5 when linear and 11.5625 with EaseInOut.
std::array<float, 4> AnimTrack::Sample(float time) const {
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The returns above leave a time between the first and last key, so the search ends at the last
  // key at the latest and needs no bounds check.
  std::size_t i = 1;
  while (keys[i].time < time) ++i;
  const AnimKey& a = keys[i - 1];
  const AnimKey& b = keys[i];
  const float t = Ease(easing, (time - a.time) / (b.time - a.time));
  std::array<float, 4> out{};
  for (std::size_t c = 0; c < 4; ++c) out[c] = a.value[c] + (b.value[c] - a.value[c]) * t;
  return out;
}

// Accepts a name with or without the layer prefix, so "Base Layer.Idle" finds "Idle". The result
// points into states and lasts only as long as that vector is left unchanged; an unknown name
// gives null.
const AnimState* AnimatorController::Find(std::string_view name) const {
  if (name.starts_with(kBaseLayer)) name.remove_prefix(kBaseLayer.size());
  for (const AnimState& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

AnimatorController ParseAnimatorController(std::string_view text, std::string_view source) {
  const Where at{source, {}};
  // With exceptions turned off, bad syntax yields a discarded value, which is reported below as a
  // LoadError like any other fault.
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded()) at.Fail("not valid JSON");
  OnlyKnown(j, {"version", "default", "parameters", "states", "transitions"}, at, "the file");
  if (!j.contains("version") || j["version"] != 1) at.Fail("\"version\" must be 1");
  AnimatorController c;
  c.source = std::string(source);
  if (!j.contains("states") || !j["states"].is_array() || j["states"].empty()) at.Fail("needs a list of states");
  std::set<std::string, std::less<>> names;
  // States are read before the default and the transitions, because both are checked against them
  // with Find.
  for (std::size_t i = 0; i < j["states"].size(); ++i) {
    c.states.push_back(StateOf(j["states"][i], source, i));
    // Find returns the first match, so a second state of the same name could never be reached.
    if (!names.insert(c.states.back().name).second) at.Fail("two states are named '" + c.states.back().name + "'");
  }
  if (j.contains("parameters")) {
    if (!j["parameters"].is_object()) at.Fail("parameters must be an object of names to true or false");
    for (const auto& [name, value] : j["parameters"].items()) {
      if (!value.is_boolean()) at.Fail("parameter '" + name + "' must be true or false");
      c.parameters[name] = value.get<bool>();
    }
  }
  // The first state listed is the default unless the file names another.
  c.defaultState = c.states.front().name;
  if (j.contains("default")) {
    if (!j["default"].is_string() || !c.Find(j["default"].get<std::string>())) at.Fail("default state " + JsonExcerpt(j["default"]) + " is not a state");
    // Stores the name of the state that was found, so a default written as "Base Layer.Idle" is
    // kept as "Idle".
    c.defaultState = c.Find(j["default"].get<std::string>())->name;
  }
  if (j.contains("transitions")) {
    if (!j["transitions"].is_array()) at.Fail("transitions must be a list");
    for (std::size_t i = 0; i < j["transitions"].size(); ++i) {
      const Json& t = j["transitions"][i];
      const std::string what = "transition " + std::to_string(i);
      OnlyKnown(t, {"from", "to", "bool", "value"}, at, what);
      AnimTransition out;
      if (!t.contains("from") || !t["from"].is_string() || !t.contains("to") || !t["to"].is_string() ||
          !t.contains("bool") || !t["bool"].is_string())
        at.Fail(what + " needs from, to and bool names");
      out.from = t["from"].get<std::string>();
      out.to = t["to"].get<std::string>();
      out.parameter = t["bool"].get<std::string>();
      // "*" is accepted as a source without being looked up; a target must always be a real state.
      if (out.from != "*" && !c.Find(out.from)) at.Fail(what + " comes from an unknown state '" + out.from + "'");
      if (!c.Find(out.to)) at.Fail(what + " goes to an unknown state '" + out.to + "'");
      if (t.contains("value")) {
        if (!t["value"].is_boolean()) at.Fail(what + ": value must be true or false");
        out.value = t["value"].get<bool>();
      }
      // A parameter that only transitions mention starts as false; try_emplace leaves a declared
      // value alone.
      c.parameters.try_emplace(out.parameter, false);
      c.transitions.push_back(out);
    }
  }
  return c;
}

// Keyed by the resolved path, so asset paths that lead to the same file share one controller.
// Entries are never dropped, so a file changed after its first load is not read again. A failed
// parse throws before anything is stored, and the next call tries afresh.
std::shared_ptr<const AnimatorController> LoadAnimatorController(const std::string& assetPath) {
  static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> cache;
  const std::string file = Assets::PathOf(assetPath).string();
  if (auto it = cache.find(file); it != cache.end()) return it->second;
  auto parsed = std::make_shared<const AnimatorController>(ParseAnimatorController(Assets::Text(assetPath, ".json"), file));
  cache.emplace(file, parsed);
  return parsed;
}

}  // namespace ink
