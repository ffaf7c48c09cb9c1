#pragma once
// A short sequenced tune: voices of synthesized notes at a tempo, rendered to one buffer. Used for
// the music loop and the win and lose jingles.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/synth.h"

namespace ink {

struct Note {
  float frequency = 0;  // Hz; 0 is a rest
  float beats = 1;
};

struct TuneVoice {
  // Each note plays this sound at the note's pitch (its frequency is replaced); the decay rings
  // on past the note.
  SynthParams instrument;
  // True: each note is held for its length (the instrument's sustain is replaced). False, for
  // drums: every note lasts as long as the instrument's own envelope.
  bool holdNotes = true;
  std::vector<Note> notes;
};

struct Tune {
  float tempo = 120;  // beats per minute
  bool loop = false;  // a loop wraps ringing tails to its start so it repeats without a seam
  std::vector<TuneVoice> voices;
};

// Parses "C4 E4:0.5 R:2 F#3 Bb2:1.5": note name, optional sharp (#) or flat (b), octave (A4 is
// 440 Hz), optional ":beats" (default 1); R is a rest. On failure returns nothing and sets `error`
// to the offending token.
std::optional<std::vector<Note>> ParseNotes(std::string_view text, std::string& error);

float Beats(const TuneVoice& voice);
// The first impossible value as "where: reason" (a voice's instrument, a loop with voices of
// different lengths, a tempo that is not positive), or nothing.
std::optional<std::string> Validate(const Tune& tune);
// Renders a valid tune to mono samples at `sampleRate` Hz. A loop lasts exactly its beats; a
// tune that does not loop lasts until its last note has rung out.
std::vector<float> RenderTune(const Tune& tune, int sampleRate);

}  // namespace ink
