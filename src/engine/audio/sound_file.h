#pragma once
// The sound description file (assets/Sounds/sounds.json): clips by name, each either one synth
// sound, "layers" of synth sounds mixed together, or a "tune".
//
//   {"clips": {
//     "ui_click": {"wave": "square", "frequency": 1200, "sustain": 0.01, "decay": 0.03, "volume": 0.3},
//     "shot_pistol": {"layers": [{...}, {"delay": 0.01, ...}]},
//     "music_loop": {"tune": {"tempo": 120, "loop": true,
//                             "voices": [{"instrument": {...}, "notes": "A2:0.5 E3:0.5 R:1"}]}}}}
//
// An instrument has the fields of a synth sound except "frequency" and "delay" (the notes give
// them). Without "sustain" it holds each note for the note's length; with one (drums) every note
// lasts that long.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/synth.h"
#include "engine/audio/tune.h"

namespace ink {

struct ClipDescription {
  std::string name;
  std::vector<SynthParams> layers;  // an effect: these sounds mixed
  std::optional<Tune> tune;         // or a tune (then `layers` is empty)
};

// Parses a sound file. A clip with an unknown field, a wrong type or an impossible value is
// logged as "<source>: clip '<name>': <field>: <reason>; clip skipped" and left out; every good
// clip is kept. A file that is not JSON is logged with its line and column and gives no clips.
std::vector<ClipDescription> ParseSoundFile(std::string_view json, std::string_view source);

}  // namespace ink
