#pragma once
// Keyframed bone animation. Keys are offsets from the setup pose: a rotate key of 20 turns the
// bone 20 degrees further than its setup rotation, a translate key moves it that far (world
// units) in its parent's frame. A bone the animation does not key keeps its setup value (on track
// 0) or whatever the lower track gave it (on track 1 and up), see animation_state.h.
//
// File format (assets/Skeletons/<name>-animations.json, named by the skeleton's "animations"):
//   { "version": 1,
//     "animations": {
//       "walk": { "duration": 0.8, "curve": "ease",                // default curve for its keys
//                 "overlay": false,                  // true: meant for track 1 (upper body)
//                 "bones": { "thigh-r": { "rotate": [ { "time": 0, "angle": 25 },
//                                                      { "time": 0.4, "angle": -25, "curve": "linear" },
//                                                      { "time": 0.8, "angle": 25 } ],
//                                          "translate": [ { "time": 0, "x": 0, "y": 0.02 } ] } } } } }
// Times are seconds from the start (0..duration, increasing). A key's "curve" shapes the way to
// the next key: "linear" (default), "ease" (slow out and in), "stepped" (hold until the next key).
// Before the first key a bone holds the first key's value; after the last, the last key's.
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace ink {

enum class Curve { Linear, Ease, Stepped };

struct RotateKey {
  float time = 0;
  float angle = 0;  // degrees added to the setup rotation
  Curve curve = Curve::Linear;
};

struct TranslateKey {
  float time = 0;
  Vec2 offset;      // world units added to the setup position
  Curve curve = Curve::Linear;
};

struct BoneTimeline {
  int bone = 0;
  std::vector<RotateKey> rotate;
  std::vector<TranslateKey> translate;
};

// A bone's local pose.
struct BonePose {
  Vec2 position;
  float rotation = 0;  // degrees
  Vec2 scale{1, 1};
};

class Animation {
 public:
  std::string name;
  float duration = 0;  // seconds, > 0
  bool overlay = false;  // authored for an upper-body track (1): keys only arms and torso
  std::vector<BoneTimeline> timelines;

  // Writes the keyed bones' poses at `time` (clamped to 0..duration): setup + keyed offset.
  void Apply(const BonePose* setup, BonePose* pose, float time) const;
  bool Keys(int bone) const;
};

}  // namespace ink
