/*
 * Parses a sound description file into clip descriptions, checking fields as they are read.
 * ParseSoundFile handles the outer document and gives each entry to ParseClip, which chooses
 * between layers, a tune and a single sound; tune instruments go through the same ParseSound as
 * effects. The helpers throw ClipError with the path of the field at fault, and the loop in
 * ParseSoundFile catches it, so a bad clip costs only itself.
 */
#include "engine/audio/sound_file.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/object/assets.h"

namespace ink {
namespace {

using nlohmann::json;

// A fault in a clip; `what` reads "field: reason".
struct ClipError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Pairs a JSON key with the SynthParams member it sets, which lets ParseSound store every numeric
// field with the same code.
struct FloatField {
  const char* name;
  float SynthParams::*member;
};

// A numeric key that is not in this table is rejected as unknown. "wave" is absent because it
// holds a name, not a number, and ParseSound reads it separately.
constexpr FloatField kFloatFields[] = {
    {"attack", &SynthParams::attack},         {"sustain", &SynthParams::sustain},
    {"punch", &SynthParams::punch},           {"decay", &SynthParams::decay},
    {"frequency", &SynthParams::frequency},   {"minFrequency", &SynthParams::minFrequency},
    {"slide", &SynthParams::slide},           {"deltaSlide", &SynthParams::deltaSlide},
    {"vibratoDepth", &SynthParams::vibratoDepth}, {"vibratoRate", &SynthParams::vibratoRate},
    {"arpeggio", &SynthParams::arpeggio},     {"arpeggioDelay", &SynthParams::arpeggioDelay},
    {"repeat", &SynthParams::repeat},         {"duty", &SynthParams::duty},
    {"dutySweep", &SynthParams::dutySweep},   {"lowPass", &SynthParams::lowPass},
    {"lowPassSweep", &SynthParams::lowPassSweep}, {"resonance", &SynthParams::resonance},
    {"highPass", &SynthParams::highPass},     {"volume", &SynthParams::volume},
    {"delay", &SynthParams::delay},
};

// A value that is not a string and a string that names no wave both fall through to the same
// error.
Wave ParseWave(const json& value, const std::string& where) {
  if (value.is_string()) {
    const std::string name = value.get<std::string>();
    if (name == "square") return Wave::Square;
    if (name == "saw") return Wave::Saw;
    if (name == "triangle") return Wave::Triangle;
    if (name == "sine") return Wave::Sine;
    if (name == "noise") return Wave::Noise;
  }
  throw ClipError(where + "wave: must be one of square, saw, triangle, sine, noise (got " + JsonExcerpt(value) + ")");
}

float ParseNumber(const json& value, const std::string& field) {
  if (!value.is_number()) throw ClipError(field + ": must be a number (got " + JsonExcerpt(value) + ")");
  // Read as a double so that the range test sees the value before it is narrowed: 1e300 is a valid
  // double and is rejected there with a message.
  const double number = value.get<double>();
  // Beyond a float the conversion itself is undefined.
  if (!(std::fabs(number) <= 1e30)) throw ClipError(field + ": number out of range (got " + JsonExcerpt(value) + ")");
  return static_cast<float>(number);
}

// `where` prefixes field names ("layers[1]."). An instrument takes its pitch from the notes, and
// its length too unless it has a sustain of its own (`hasSustain`).
SynthParams ParseSound(const json& value, const std::string& where, bool instrument, bool* hasSustain = nullptr) {
  // A non-empty `where` ends in a dot, which is cut off to name the object itself: "layers[1]." is
  // reported as "layers[1]".
  if (!value.is_object()) throw ClipError((where.empty() ? std::string("clip") : where.substr(0, where.size() - 1)) + ": must be an object");
  SynthParams params;
  for (const auto& [key, item] : value.items()) {
    if (key == "wave") {
      params.wave = ParseWave(item, where);
      continue;
    }
    if (instrument && (key == "frequency" || key == "delay"))
      throw ClipError(where + key + ": set by the notes, not the instrument");
    // Only the presence of the key is noted here; its value is still stored through the table
    // below.
    if (instrument && key == "sustain" && hasSustain) *hasSustain = true;
    const FloatField* field = nullptr;
    for (const FloatField& f : kFloatFields)
      if (key == f.name) field = &f;
    if (!field) throw ClipError(where + key + ": unknown field");
    params.*(field->member) = ParseNumber(item, where + key);
  }
  SynthParams probe = params;
  if (instrument) {
    probe.frequency = 440;  // stand-ins for validation; every note sets its own
    if (!hasSustain || !*hasSustain) probe.sustain = 1;
  }
  if (auto error = Validate(probe)) throw ClipError(where + *error);
  return params;
}

// Fields can come in any order, so the missing-tempo test and Validate wait until the whole object
// has been read. "loop" and "voices" may be left out here, in which case the defaults of Tune go
// to Validate.
Tune ParseTune(const json& value) {
  if (!value.is_object()) throw ClipError("tune: must be an object");
  Tune tune;
  bool hasTempo = false;
  for (const auto& [key, item] : value.items()) {
    if (key == "tempo") {
      tune.tempo = ParseNumber(item, "tune.tempo");
      hasTempo = true;
    } else if (key == "loop") {
      if (!item.is_boolean()) throw ClipError("tune.loop: must be true or false");
      tune.loop = item.get<bool>();
    } else if (key == "voices") {
      if (!item.is_array()) throw ClipError("tune.voices: must be a list");
      for (std::size_t v = 0; v < item.size(); ++v) {
        const std::string where = "tune.voices[" + std::to_string(v) + "]";
        const json& voiceJson = item[v];
        if (!voiceJson.is_object()) throw ClipError(where + ": must be an object");
        TuneVoice voice;
        // A default-built voice cannot show whether a key was given, so the presence of each is
        // tracked apart from its value.
        bool hasInstrument = false, hasNotes = false;
        for (const auto& [field, fieldValue] : voiceJson.items()) {
          if (field == "instrument") {
            // Stays false unless the instrument has a "sustain" key. Giving the key is what turns
            // holdNotes off, whatever its value.
            bool ownSustain = false;
            voice.instrument = ParseSound(fieldValue, where + ".instrument.", true, &ownSustain);
            voice.holdNotes = !ownSustain;
            hasInstrument = true;
          } else if (field == "notes") {
            if (!fieldValue.is_string()) throw ClipError(where + ".notes: must be a string of notes");
            std::string bad;
            auto notes = ParseNotes(fieldValue.get<std::string>(), bad);
            if (!notes) throw ClipError(where + ".notes: cannot read note '" + bad + "'");
            voice.notes = std::move(*notes);
            hasNotes = true;
          } else {
            throw ClipError(where + "." + field + ": unknown field");
          }
        }
        if (!hasInstrument || !hasNotes) throw ClipError(where + ": needs 'instrument' and 'notes'");
        tune.voices.push_back(std::move(voice));
      }
    } else {
      throw ClipError("tune." + key + ": unknown field");
    }
  }
  if (!hasTempo) throw ClipError("tune.tempo: missing");
  if (auto error = Validate(tune)) throw ClipError("tune." + *error);
  return tune;
}

ClipDescription ParseClip(const std::string& name, const json& value) {
  ClipDescription clip;
  clip.name = name;
  if (!value.is_object()) throw ClipError("clip: must be an object");
  const bool layered = value.contains("layers"), tuned = value.contains("tune");
  if (layered || tuned) {
    // Without this check a "volume" beside "layers" would be dropped silently, because only the
    // elements of the list reach ParseSound.
    for (const auto& [key, item] : value.items())
      if (key != "layers" && key != "tune")
        throw ClipError(key + ": a clip with " + (layered ? "'layers'" : "a 'tune'") + " has no other fields");
    if (layered && tuned) throw ClipError("layers: a clip is either layers or a tune, not both");
  }
  if (tuned) {
    clip.tune = ParseTune(value.at("tune"));
  } else if (layered) {
    const json& layers = value.at("layers");
    if (!layers.is_array() || layers.empty()) throw ClipError("layers: must be a non-empty list");
    for (std::size_t i = 0; i < layers.size(); ++i)
      clip.layers.push_back(ParseSound(layers[i], "layers[" + std::to_string(i) + "].", false));
  } else {
    // With an empty prefix, messages start at the field itself, as in "duty: must be a number".
    clip.layers.push_back(ParseSound(value, "", false));
  }
  return clip;
}

}  // namespace

std::vector<ClipDescription> ParseSoundFile(std::string_view text, std::string_view source) {
  std::vector<ClipDescription> clips;
  json root;
  try {
    // The whole text is parsed before any clip is read, so one syntax error loses every clip in
    // the file.
    root = json::parse(text);
  } catch (const json::exception& e) {  // syntax, and numbers beyond a double (1e999)
    Log::Error(std::string(source) + ": not valid JSON: " + e.what());
    return clips;
  }
  if (!root.is_object()) {
    Log::Error(std::string(source) + ": must be an object with \"clips\"");
    return clips;
  }
  for (const auto& [key, value] : root.items()) {
    if (key != "clips") {
      Log::Error(std::string(source) + ": unknown field '" + key + "' (ignored)");
      continue;
    }
    if (!value.is_object()) {
      Log::Error(std::string(source) + ": \"clips\" must be an object of clips by name");
      continue;
    }
    for (const auto& [name, clip] : value.items()) {
      // Caught inside the loop so that the next clip is still read. std::exception covers errors
      // thrown by the JSON library as well as ClipError.
      try {
        clips.push_back(ParseClip(name, clip));
      } catch (const std::exception& e) {
        Log::Error(std::string(source) + ": clip '" + name + "': " + e.what() + "; clip skipped");
      }
    }
  }
  return clips;
}

}  // namespace ink
