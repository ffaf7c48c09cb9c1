/*
 * Reads notes from text, checks that a tune can be rendered, and renders it by synthesizing the
 * notes one by one and adding them into a single float buffer. Parsed notes go into the voices of
 * a tune, the check runs on the whole tune, and rendering comes last, because it divides by the
 * tempo and uses the instruments without checking them again. Beats is the shared measure of
 * length: the loop check compares voices by it and the renderer sizes its buffer from it.
 */
#include "engine/audio/tune.h"

#include <algorithm>
#include <cmath>

#include "engine/base/compat/charconv.h"

namespace ink {
namespace {

// Semitones above C of the letters C D E F G A B.
constexpr int kLetterSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // indexed from 'A'

// The number must fill the whole text, so "1x" fails. Writing the test as !(value > 0) also turns
// away NaN, and the upper bound turns away infinity.
std::optional<float> ParseBeats(std::string_view s) {
  float value = 0;
  auto [end, error] = FromChars(s.data(), s.data() + s.size(), value);
  if (error != std::errc() || end != s.data() + s.size() || !(value > 0) || value > 64) return std::nullopt;
  return value;
}

std::optional<Note> ParseNote(std::string_view token) {
  Note note;
  const std::size_t colon = token.find(':');
  if (colon != std::string_view::npos) {
    auto beats = ParseBeats(token.substr(colon + 1));
    if (!beats) return std::nullopt;
    note.beats = *beats;
    token = token.substr(0, colon);
  }
  // A rest keeps the default frequency of 0, which the renderer takes as silence; a length such as
  // "R:2" has already been stored.
  if (token == "R") return note;
  if (token.size() < 2 || token[0] < 'A' || token[0] > 'G') return std::nullopt;
  int semitone = kLetterSemitone[token[0] - 'A'];
  std::size_t i = 1;
  if (token[i] == '#') { ++semitone; ++i; }
  else if (token[i] == 'b') { --semitone; ++i; }
  // This also catches a missing octave: for "C#", i is 2 and i + 1 differs from the size, so
  // token[i] is not read past the end.
  if (i + 1 != token.size() || token[i] < '0' || token[i] > '8') return std::nullopt;
  const int octave = token[i] - '0';
  // MIDI numbering, where C4 is 60 and A4 is 12 * 5 + 9 = 69, the 440 Hz reference below. A flat
  // on C gives semitone -1, so Cb4 is 59, the same pitch as B3.
  const int midi = 12 * (octave + 1) + semitone;
  note.frequency = 440.0f * std::exp2(static_cast<float>(midi - 69) / 12.0f);
  return note;
}

}  // namespace

std::optional<std::vector<Note>> ParseNotes(std::string_view text, std::string& error) {
  std::vector<Note> notes;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '|')) ++i;
    std::size_t end = i;
    while (end < text.size() && text[end] != ' ' && text[end] != '\t' && text[end] != '\n' && text[end] != '|') ++end;
    // An empty token here means that only separators were left, so trailing blanks or bars are no
    // error.
    if (end == i) break;
    const std::string_view token = text.substr(i, end - i);
    auto note = ParseNote(token);
    if (!note) {
      error = std::string(token);
      return std::nullopt;
    }
    notes.push_back(*note);
    i = end;
  }
  if (notes.empty()) {
    error = "(no notes)";
    return std::nullopt;
  }
  return notes;
}

float Beats(const TuneVoice& voice) {
  float beats = 0;
  for (const Note& n : voice.notes) beats += n.beats;
  return beats;
}

std::optional<std::string> Validate(const Tune& tune) {
  // Written as a negated range so that a NaN tempo fails too.
  if (!(tune.tempo > 0 && tune.tempo <= 600)) return "tempo: must be above 0 and at most 600 beats per minute";
  if (tune.voices.empty()) return "voices: a tune needs at least one voice";
  for (std::size_t v = 0; v < tune.voices.size(); ++v) {
    const std::string where = "voices[" + std::to_string(v) + "]";
    // Checks a copy with the fields that rendering replaces set to plain valid values, so an
    // unused frequency or sustain in the instrument cannot fail the tune.
    SynthParams probe = tune.voices[v].instrument;
    probe.frequency = 440;  // notes give the pitch, and the length of held notes
    if (tune.voices[v].holdNotes) probe.sustain = 1;
    if (probe.minFrequency >= probe.frequency) probe.minFrequency = 0;
    if (auto error = Validate(probe)) return where + ".instrument." + *error;
    if (tune.voices[v].notes.empty()) return where + ".notes: no notes";
    // The tolerance absorbs float rounding in the sums, for instance with lengths written as
    // 0.333.
    if (tune.loop && std::fabs(Beats(tune.voices[v]) - Beats(tune.voices[0])) > 1e-3f)
      return where + ".notes: lasts " + std::to_string(Beats(tune.voices[v])) + " beats, voices[0] lasts " +
             std::to_string(Beats(tune.voices[0])) + "; a loop needs voices of one length";
  }
  return std::nullopt;
}

std::vector<float> RenderTune(const Tune& tune, int sampleRate) {
  const float beatSeconds = 60.0f / tune.tempo;
  float longest = 0;
  for (const TuneVoice& voice : tune.voices) longest = std::max(longest, Beats(voice));
  // Eight beats at 120 per minute and 44100 Hz give 8 * 0.5 * 44100 = 176400 samples.
  const auto loopLength = static_cast<std::size_t>(std::lround(longest * beatSeconds * static_cast<float>(sampleRate)));
  std::vector<float> mix(loopLength, 0.0f);
  if (loopLength == 0) return mix;

  for (const TuneVoice& voice : tune.voices) {
    float start = 0;  // beats
    for (const Note& note : voice.notes) {
      if (note.frequency > 0) {
        SynthParams sound = voice.instrument;
        sound.frequency = note.frequency;
        // The attack counts as part of the held time: a 0.5 s note with a 0.1 s attack sustains
        // for 0.4 s, then decays. An attack longer than the note leaves no sustain.
        if (voice.holdNotes) sound.sustain = std::max(0.0f, note.beats * beatSeconds - sound.attack);
        sound.delay = 0;
        const std::vector<float> samples = Synthesize(sound, sampleRate);
        // Computed from the beat position each time instead of adding up rounded sample counts, so
        // rounding errors do not pile up along the voice.
        const auto offset = static_cast<std::size_t>(std::lround(start * beatSeconds * static_cast<float>(sampleRate)));
        if (!tune.loop && mix.size() < offset + samples.size()) mix.resize(offset + samples.size(), 0.0f);
        for (std::size_t i = 0; i < samples.size(); ++i) {
          const std::size_t at = offset + i;
          // The modulo carries a tail past the end back to the start, more than once if the tail
          // outlasts the loop.
          mix[tune.loop ? at % loopLength : at] += samples[i];
        }
      }
      start += note.beats;
    }
  }
  // Runs after all voices are summed, since the limit has to apply to the total and not to single
  // notes.
  SoftLimit(mix);
  return mix;
}

}  // namespace ink
