#pragma once
// Keyframed UI animations, authored as JSON under assets/Animations/ui/<name>.json:
//   { "version": 1, "default": "Idle",
//     "parameters": { "open": false },
//     "states": [
//       { "name": "Show", "length": 0.3, "loop": false,
//         "tracks": [ { "property": "scale", "easing": "easeInOut",
//                       "keys": [ { "time": 0, "value": [0.5, 0.5] }, { "time": 0.3, "value": [1, 1] } ] } ] } ],
//     "transitions": [ { "from": "Idle", "to": "Show", "bool": "open", "value": true } ] }
// Times are seconds within the state (0..length). Properties and their values:
//   position [x, y]  reference pixels: the UiRect's anchoredPosition (else the Transform's position)
//   scale    [x, y]  or one number for both
//   rotation degrees about z, counter-clockwise
//   color    "#RRGGBB(AA)" or [r, g, b(, a)]: the Image or Text colour
//   opacity  0..1: the CanvasGroup's alpha, else the Image or Text colour's alpha
// easing: "linear" (default) or "easeInOut". A transition's "from" may be "*" (any state).
// Anything unknown, and any key outside its state's length, is an error naming the file and state.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ink {

enum class AnimProperty { Position, Scale, Rotation, Color, Opacity };
enum class Easing { Linear, EaseInOut };

struct AnimKey {
  float time = 0;
  std::array<float, 4> value{};  // as many components as the property has
};

struct AnimTrack {
  AnimProperty property = AnimProperty::Position;
  Easing easing = Easing::Linear;
  std::vector<AnimKey> keys;  // ascending times, at least one
  // The value at `time` seconds: held before the first key and after the last.
  std::array<float, 4> Sample(float time) const;
};

struct AnimState {
  std::string name;
  float length = 0;  // seconds, > 0
  bool loop = false;
  std::vector<AnimTrack> tracks;
};

struct AnimTransition {
  std::string from, to, parameter;
  bool value = true;
};

struct AnimatorController {
  std::string source;
  std::string defaultState;  // the first state when the file names none
  std::map<std::string, bool, std::less<>> parameters;
  std::vector<AnimState> states;
  std::vector<AnimTransition> transitions;

  // By bare name or "Base Layer.<name>"; null when there is no such state.
  const AnimState* Find(std::string_view name) const;
};

// Throws LoadError with a message naming `source` and the state.
AnimatorController ParseAnimatorController(std::string_view json, std::string_view source);
// "Animations/ui/popup" → the parsed file, cached; throws LoadError.
std::shared_ptr<const AnimatorController> LoadAnimatorController(const std::string& assetPath);

}  // namespace ink
